#pragma once

#include <string>
#include <tinyxml2.h>

namespace engine {

// Sets an element's text so that it reads back the same: the parser drops text made only of
// white space, so such text goes into a CDATA section. (Carriage returns read back as line feeds.)
inline void setXmlText(tinyxml2::XMLElement& element, const std::string& text) {
    if (text.empty()) return;
    tinyxml2::XMLText* node = element.GetDocument()->NewText(text.c_str());
    node->SetCData(text.find_first_not_of(" \t\r\n") == std::string::npos);
    element.InsertEndChild(node);
}

}  // namespace engine
