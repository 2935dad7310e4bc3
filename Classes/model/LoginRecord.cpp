/*
 * Converts the login record to and from its byte image inside a MsgBuffer. walk() lists the
 * members once, and Encode() runs it with an ImageWriter, Decode() with an ImageReader, so both
 * directions share one layout. The cursor counts offsets from the start of the body, and its final
 * offset is added to the buffer's position. Strings hold a place in the image, but their text is
 * not carried.
 */
#include "model/LoginRecord.h"

#include "model/MsgBuffer.h"

#include <cstring>
#include <type_traits>

namespace {

// Walks the members in image order; each scalar sits at the next offset aligned to its width.
template <typename Info, typename Codec>
void walk(Info& info, Codec& codec) {
    // The order of these calls is the format: moving, adding or dropping one shifts the members
    // after it in both directions at once.
    codec.scalar(info.leadWord);
    codec.chars(info.user_name);
    codec.chars(info.image_id);
    codec.scalar(info.sex);
    codec.scalar(info.user_id);
    codec.scalar(info.coin);
    codec.scalar(info.ingot);
    codec.scalar(info.online_count);
    codec.scalar(info.time_out_setting);
    codec.scalar(info.sys_msg_num);
    codec.scalar(info.is_married);
    codec.scalar(info.qid1);
    codec.scalar(info.day_task_login);
    codec.scalar(info.continue_play_days);
    codec.scalar(info.reserved1);
    codec.scalar(info.reserved2);
    codec.scalar(info.reserved3);
    codec.scalar(info.spouse_id);
    codec.scalar(info.goods1);
    codec.scalar(info.goods2);
    codec.scalar(info.goods3);
    codec.scalar(info.goods4);
    codec.scalar(info.goods5);
    codec.scalar(info.goods6);
    codec.array(info.min_inroom_coin);
    codec.array(info.ante_room_coin);
    codec.array(info.max_inroom_coin);
    codec.scalar(info.gift_egg);
    codec.scalar(info.gift_kiss);
    codec.scalar(info.gift_car);
    codec.scalar(info.gift_plane);
    codec.scalar(info.gift_house);
    codec.scalar(info.gift_ring);
    codec.scalar(info.gift_ring2);
    // array() takes a flat array of scalars, so the price table goes through one inner array at a
    // time.
    for (auto& room : info.gift_price) codec.array(room);
    codec.chars(info.vip_endtime);
    codec.scalar(info.noad_num);
    codec.scalar(info.today_haveplay_num);
    codec.scalar(info.vip_level);
    codec.scalar(info.is_vip);
    for (auto& text : info.reservedTexts) codec.text(text);
    codec.array(info.day_Task_reward);
    codec.array(info.system_task_coin);
    codec.array(info.day_task_coin);
    codec.array(info.day_task_done);
    codec.array(info.system_task_done);
    codec.array(info.day_task_coupon);
    codec.array(info.system_task_coupon);
    codec.text(info.activity_tile);
    codec.text(info.activity_Time);
    codec.text(info.activity_details);
    codec.text(info.activity_reserved);
    codec.text(info.notice_details);
    codec.scalar(info.charge_num);
    codec.scalar(info.day_login_charge);
    codec.scalar(info.vip_get_coin);
    codec.array(info.day_logon_vip);
    codec.array(info.extra_buy_vip_coin);
    codec.array(info.extra_buy_vip_bill);
    codec.array(info.vip_task_coin);
    codec.scalar(info.hornprice);
}

// A fixed width, independent of sizeof(std::string), which differs between standard libraries.
constexpr int kTextSlot = 4;

class ImageCursor {
protected:
    explicit ImageCursor(int start) : offset_(start) {}
    // Rounds up to the next multiple of width: offset 13 with width 4 gives 16 / 4 * 4 = 16, and
    // 16 stays 16.
    void align(int width) { offset_ = (offset_ + width - 1) / width * width; }

public:
    int offset() const { return offset_; }

protected:
    int offset_;
};

class ImageWriter : public ImageCursor {
public:
    ImageWriter(char* image) : ImageCursor(0), image_(image) {}

    template <typename T>
    void scalar(const T& value) {
        align(sizeof(T));
        // Copied bytewise because the body may start at any buffer position, so the address need
        // not be aligned for T even when the offset is.
        std::memcpy(image_ + offset_, &value, sizeof(T));
        offset_ += sizeof(T);
    }
    template <std::size_t N>
    void chars(const char (&text)[N]) {
        // Character arrays are written at full length without alignment, including whatever
        // follows the terminator.
        std::memcpy(image_ + offset_, text, N);
        offset_ += N;
    }
    template <typename T, std::size_t N>
    void array(const T (&values)[N]) {
        for (const T& value : values) scalar(value);
    }
    // Only steps over the slot, which keeps the zeros that Encode() put there.
    void text(const std::string&) {
        align(kTextSlot);
        offset_ += kTextSlot;
    }

private:
    char* image_;
};

class ImageReader : public ImageCursor {
public:
    ImageReader(const char* image) : ImageCursor(0), image_(image) {}

    template <typename T>
    void scalar(T& value) {
        align(sizeof(T));
        if constexpr (std::is_same_v<T, bool>) {
            // Any nonzero byte counts as true; copying a byte such as 2 straight into a bool would
            // be undefined behaviour.
            value = image_[offset_] != 0;
        } else {
            std::memcpy(&value, image_ + offset_, sizeof(T));
        }
        offset_ += sizeof(T);
    }
    template <std::size_t N>
    void chars(char (&text)[N]) {
        std::memcpy(text, image_ + offset_, N);
        // Ends the text even if the image filled all N bytes, at the cost of the last one.
        text[N - 1] = '\0';
        offset_ += N;
    }
    template <typename T, std::size_t N>
    void array(T (&values)[N]) {
        for (T& value : values) scalar(value);
    }
    void text(std::string& value) {
        align(kTextSlot);
        // Drops text left from an earlier decode; the slot's bytes are not looked at.
        value.clear();
        offset_ += kTextSlot;
    }

private:
    const char* image_;
};

}  // namespace

S_LOGIN_SERVER_LOGININ::S_LOGIN_SERVER_LOGININ() : QZObjectBase(0, 102) {}

int S_LOGIN_SERVER_LOGININ::Encode(MsgBuffer& buffer) {
    // Checked before anything is written, so a refused call leaves the buffer and its position
    // unchanged. A body that ends exactly at the capacity still fits.
    if (buffer.m_pos < 0 || buffer.m_pos > MsgBuffer::kCapacity - kBodySize) return -1;
    char* image = buffer.m_data + buffer.m_pos;
    // Gives alignment gaps and text slots a defined value, as the writer skips them.
    std::memset(image, 0, kBodySize);
    ImageWriter writer(image);
    walk(body, writer);
    buffer.m_pos += writer.offset();
    return 0;
}

int S_LOGIN_SERVER_LOGININ::Decode(MsgBuffer& buffer) {
    // Demands a whole body up front, so a short buffer never leaves the record half filled. A
    // position beyond m_len makes the difference negative and is refused too.
    if (buffer.m_pos < 0 || buffer.m_len > MsgBuffer::kCapacity || buffer.m_len - buffer.m_pos < kBodySize) {
        return -1;
    }
    ImageReader reader(buffer.m_data + buffer.m_pos);
    walk(body, reader);
    buffer.m_pos += reader.offset();
    return 0;
}
