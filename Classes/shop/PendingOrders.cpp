#include "shop/PendingOrders.h"

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistValue.h"
#include "engine/PropertyList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A file that exists but cannot be read as a dictionary is kept under a new name, never
// overwritten. Gives the dictionary, empty when the file is missing or was moved aside.
engine::PlistValue readDictionary(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return engine::PlistValue::dictionary();
    std::optional<engine::PlistValue> root = engine::PropertyList::readFile(path);
    if (root && root->isDictionary()) return std::move(*root);
    const std::string stamp = std::to_string(engine::Clock::now().milliseconds());
    std::string aside = path + ".unreadable-" + stamp;
    for (int n = 1; fs::exists(aside, error); ++n) aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    fs::rename(path, aside, error);
    engine::log("pending orders: %s does not read, moved to %s%s", path.c_str(), aside.c_str(),
                error ? " (failed)" : "");
    return engine::PlistValue::dictionary();
}

// The ten strings in file order, or nullopt for an entry that is not an array of ten strings.
std::optional<PrechargeInfo> orderFromArray(const engine::PlistValue& value) {
    if (!value.isArray() || value.size() < PendingOrders::kFields) return std::nullopt;
    std::array<std::string, PendingOrders::kFields> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::PlistValue* item = value.item(i);
        if (item->type() != engine::PlistValue::Type::String) return std::nullopt;
        texts[i] = item->text();
    }
    PrechargeInfo order;
    order.cid = texts[0];
    order.goods_id = texts[1];
    order.goods_item = PrechargeInfo::decimalValue(texts[2]);
    order.pay_order_id = texts[3];
    order.pay_type = PrechargeInfo::decimalValue(texts[4]);
    order.status = PrechargeInfo::decimalValue(texts[5]);
    order.total_price = PrechargeInfo::decimalValue(texts[6]);
    order.unit_price = PrechargeInfo::decimalValue(texts[7]);
    order.user_id = PrechargeInfo::decimalValue(texts[8]);
    order.version = PrechargeInfo::decimalValue(texts[9]);
    return order;
}

}  // namespace

PendingOrders& PendingOrders::shared() {
    static PendingOrders orders;
    return orders;
}

std::string PendingOrders::filePath() { return engine::FileUtils::getInstance()->getWritablePath() + kFileName; }

std::string PendingOrders::writableText(std::string text) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// The atomic writer's temporaries are the file's name, a dot and six letters or digits.
void PendingOrders::removeStaleTemporaries() {
    const std::string prefix = std::string(kFileName) + ".";
    constexpr std::size_t kSuffix = 6;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::FileUtils::getInstance()->getWritablePath(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kSuffix || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }))
            continue;
        std::error_code removal;
        fs::remove(entry.path(), removal);
        engine::log("pending orders: stale temporary %s removed%s", name.c_str(), removal ? " (failed)" : "");
    }
}

void PendingOrders::insertdict(const PrechargeInfo& order, engine::PlistValue& dictionary) {
    engine::PlistValue fields = engine::PlistValue::array();
    for (const std::string& text :
         {order.cid, order.goods_id, std::to_string(order.goods_item), order.pay_order_id, std::to_string(order.pay_type),
          std::to_string(order.status), std::to_string(order.total_price), std::to_string(order.unit_price),
          std::to_string(order.user_id), std::to_string(order.version)}) {
        fields.append(engine::PlistValue::string(text));
    }
    dictionary.set(order.pay_order_id, std::move(fields));
}

void PendingOrders::load() {
    std::lock_guard lock(mutex_);
    loadLocked();
}

void PendingOrders::loadLocked() {
    if (exists_) return;
    exists_ = true;
    removeStaleTemporaries();
    const engine::PlistValue dictionary = readDictionary(filePath());
    for (const std::string& key : dictionary.keys()) {
        if (std::optional<PrechargeInfo> order = orderFromArray(*dictionary.find(key))) {
            appendLocked(*order);
        } else {
            engine::log("pending orders: entry \"%s\" is not ten strings, skipped", key.c_str());
        }
    }
}

void PendingOrders::appendLocked(const PrechargeInfo& order) {
    while (entries_.size() >= kCapacity) entries_.pop_front();
    entries_.push_back({nextTicket_++, order});
}

std::uint64_t PendingOrders::add(const PrechargeInfo& order) {
    PrechargeInfo filed = order;
    for (std::string* text : {&filed.pay_order_id, &filed.cid, &filed.goods_id}) *text = writableText(std::move(*text));
    std::lock_guard lock(mutex_);
    loadLocked();
    appendLocked(filed);
    writeLocked(nullptr);
    return entries_.back().ticket;
}

void PendingOrders::setUserId(std::uint64_t ticket, std::int32_t userId) {
    std::lock_guard lock(mutex_);
    auto entry = std::find_if(entries_.begin(), entries_.end(), [ticket](const Entry& e) { return e.ticket == ticket; });
    if (entry == entries_.end() || entry->order.user_id == userId) return;
    entry->order.user_id = userId;
    writeLocked(nullptr);
}

std::vector<PrechargeInfo> PendingOrders::orders() {
    std::lock_guard lock(mutex_);
    loadLocked();
    std::vector<PrechargeInfo> copy;
    copy.reserve(entries_.size());
    for (const Entry& entry : entries_) copy.push_back(entry.order);
    return copy;
}

bool PendingOrders::remove(const std::string& payOrderId) {
    std::lock_guard lock(mutex_);
    loadLocked();
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.order.pay_order_id == payOrderId; });
    const bool pending = entry != entries_.end();
    if (pending) entries_.erase(entry);
    writeLocked(&payOrderId, pending);
    return pending;
}

void PendingOrders::restore() {
    std::lock_guard lock(mutex_);
    if (!exists_) return;
    if (writeLocked(nullptr)) engine::log("see the plist file at %s", filePath().c_str());
}

void PendingOrders::forget() {
    std::lock_guard lock(mutex_);
    exists_ = false;
    entries_.clear();
}

bool PendingOrders::writeLocked(const std::string* removedId, bool listChanged) {
    const std::string path = filePath();
    engine::PlistValue dictionary = readDictionary(path);
    if (!listChanged && removedId && !dictionary.find(*removedId)) return true;
    if (removedId) dictionary.remove(*removedId);
    for (const Entry& entry : entries_) insertdict(entry.order, dictionary);
    if (engine::PropertyList::writeFile(path, dictionary)) return true;
    engine::log("write plist file failed");
    return false;
}
