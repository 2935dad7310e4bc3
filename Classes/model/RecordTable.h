#pragma once

#include "model/QZObjectBase.h"

#include <memory>
#include <span>

// One fixed-layout record class: its name, numbers, body size and a way to build one.
struct RecordInfo {
    const char* name;
    int mainCmd;
    int subCmd;  // 0: left unset by the constructor
    int bodySize;
    std::unique_ptr<QZObjectBase> (*create)();
};

// Every fixed-layout record class.
class RecordTable {
public:
    static std::span<const RecordInfo> all();
};
