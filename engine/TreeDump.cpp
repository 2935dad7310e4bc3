#include "engine/TreeDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Node.h"

namespace engine {

namespace {

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void dumpNode(const Node* node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += nodeTypeName(node);
    out += " tag=" + std::to_string(node->getTag());
    out += " z=" + std::to_string(node->getZOrder());
    out += " pos=(" + number(node->getPositionX()) + "," + number(node->getPositionY()) + ")";
    out += " size=(" + number(node->getContentSize().width) + "," + number(node->getContentSize().height) + ")";
    out += node->isVisible() ? " visible=1" : " visible=0";
    if (!node->getName().empty()) out += " name=" + node->getName();
    std::string description = node->describe();
    if (!description.empty()) out += " \"" + description + "\"";
    out += '\n';
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

std::string nodeTypeName(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

std::string dumpTree(const Node* root) {
    std::string out;
    if (root) dumpNode(root, 0, out);
    return out;
}

}  // namespace engine
