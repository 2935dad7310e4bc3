#pragma once

#include "model/LoginRecord.h"
#include "model/QZObjectBase.h"
#include "model/RecordList.h"
#include "model/UserInfoRecords.h"

#include <type_traits>

// A body of N bytes with no inner layout.
template <int N>
struct RecordBytes {
    static constexpr int kSize = N;
    unsigned char bytes[N];
};

template <>
struct RecordBytes<0> {
    static constexpr int kSize = 0;
};

// A record whose body image is its body member, byte for byte. The whole body starts zeroed.
template <typename Body>
class BodyRecord : public QZObjectBase {
public:
    static constexpr int kBodySize = [] {
        if constexpr (requires { Body::kSize; }) return Body::kSize;
        else return int(sizeof(Body));
    }();

    static_assert(std::is_trivially_copyable_v<Body> &&
                      (kBodySize == 0 || std::has_unique_object_representations_v<Body>),
                  "a body's image must be defined by its members alone");

    int Decode(MsgBuffer& buffer) override { return decodeBody(buffer, &body, kBodySize); }
    int Encode(MsgBuffer& buffer) override { return encodeBody(buffer, &body, kBodySize); }
    int bodySize() const override { return kBodySize; }

    Body body{};

protected:
    BodyRecord(int mainCmd, int subCmd) : QZObjectBase(mainCmd, subCmd) {}
};

#define QZ_DECLARE_BYTE_RECORD(name, mainCmd, subCmd, size)          \
    class name : public BodyRecord<RecordBytes<size>> {              \
    public:                                                          \
        name() : BodyRecord(mainCmd, subCmd) {}                      \
    };
QZ_BYTE_RECORDS(QZ_DECLARE_BYTE_RECORD)
#undef QZ_DECLARE_BYTE_RECORD

// The stored own profile, built from each own-profile answer.
class S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO : public BodyRecord<_S_ZJH_USER_INFO> {
public:
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO() : BodyRecord(2, 808) {}
};

class S_DDZ_HOME_SERVER_VIEW_FRIEND_INFO : public BodyRecord<_S_DDZ_USER_INFO> {
public:
    S_DDZ_HOME_SERVER_VIEW_FRIEND_INFO() : BodyRecord(2, 1603) {}
};

// Player robots: every record of the family keeps this body and sets its own sub number.
class S_PLAYER_BASE : public BodyRecord<RecordBytes<12>> {
public:
    S_PLAYER_BASE() : S_PLAYER_BASE(4800) {}

protected:
    explicit S_PLAYER_BASE(int subCmd) : BodyRecord(13, subCmd) {}
};

// Table robots: every record of the family keeps this body and sets its own sub number.
class S_TABLE_BASE : public BodyRecord<RecordBytes<8>> {
public:
    S_TABLE_BASE() : S_TABLE_BASE(4400) {}

protected:
    explicit S_TABLE_BASE(int subCmd) : BodyRecord(12, subCmd) {}
};

// X(name, base, sub)
#define QZ_DERIVED_RECORDS(X)                          \
    X(S_PLAYER_PLAYER_USTODIAN, S_PLAYER_BASE, 4801)   \
    X(S_PLAYER_ROBOT_USTODIAN, S_PLAYER_BASE, 4802)    \
    X(S_PLAYER_ROBOT_ALREADY, S_PLAYER_BASE, 4803)     \
    X(S_PLAYER_ROBOT_DOUBLE, S_PLAYER_BASE, 4804)      \
    X(S_PLAYER_PLAYER_ALREADY_TIMEOUT, S_PLAYER_BASE, 4805) \
    X(S_PLAYER_ROBOT_FRISTCARD, S_PLAYER_BASE, 4806)   \
    X(S_PLAYER_ROBOT_UP, S_PLAYER_BASE, 4807)          \
    X(S_TABLE_DEAL, S_TABLE_BASE, 4401)                \
    X(S_TABLE_FRIST_CARD, S_TABLE_BASE, 4402)          \
    X(S_TABLE_CARD, S_TABLE_BASE, 4403)                \
    X(S_TABLE_ROBOT, S_TABLE_BASE, 4404)

#define QZ_DECLARE_DERIVED_RECORD(name, base, subCmd) \
    class name : public base {                        \
    public:                                           \
        name() : base(subCmd) {}                      \
    };
QZ_DERIVED_RECORDS(QZ_DECLARE_DERIVED_RECORD)
#undef QZ_DECLARE_DERIVED_RECORD
