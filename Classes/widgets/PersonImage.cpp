/*
 * Shows a player's head picture from the nearest source that has it. updateImage tries the seat's
 * copy in the data store, then a file in the writable path, then a download; updateMyfriend tries
 * the host's friend cache before downloading. A default icon normally stands in until a file or an
 * answer supplies the picture. startDownload builds its request from personUserId and
 * personImageId, which must be set before it, and onDownloaded stores the picture according to the
 * destination and then shows it.
 */
#include "widgets/PersonImage.h"

#include "core/ActivityHosts.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kWomenIcon = "icon_default_women.png";
constexpr const char* kManIcon = "icon_default_man.png";
constexpr const char* kDownloadTag = "GET test3";
constexpr std::size_t kSeatCount = 3;
// Ids this short are placeholders: no seat copy, and no friend picture.
constexpr std::size_t kShortestSeatId = 6;
constexpr std::size_t kShortestFriendId = 5;

bool isSeat(int seat) { return seat >= 0 && static_cast<std::size_t>(seat) < kSeatCount; }

int ownUserId() { return NetDataManagement::shareDateMange()->loginRecord.body.user_id; }

// Blanks the slot and returns it for filling. The seat is used directly as an index, so callers
// check it with isSeat first.
NetDataManagement::SeatHeadImage& clearSeatSlot(int seat) {
    NetDataManagement::SeatHeadImage& slot = NetDataManagement::shareDateMange()->seatHeadImage[seat];
    slot = NetDataManagement::SeatHeadImage{};
    return slot;
}

}  // namespace

PersonImage* PersonImage::create() {
    PersonImage* image = new (std::nothrow) PersonImage();
    if (image && image->init()) {
        image->autorelease();
        return image;
    }
    delete image;
    return nullptr;
}

bool PersonImage::init() { return engine::Sprite::init(); }

// The id becomes part of a path and of a URL, so one character outside letters, digits, _ and -
// empties the whole id: "head_12" passes, "a/b" gives an empty id. Longer ids are cut to
// kImageIdSize - 1 characters before the check.
std::string PersonImage::checkedImageId(std::string_view imageId) {
    const std::string_view cut = imageId.substr(0, kImageIdSize - 1);
    if (cut.empty()) return {};
    for (char c : cut) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-';
        if (!allowed) return {};
    }
    return std::string(cut);
}

int PersonImage::hostNumber(int userId) {
    // The C++ remainder takes the sign of the user id; with a count of 4, -3 would leave -3 and
    // become 1, so the result stays from 0 to kHostCount - 1.
    const int remainder = userId % ActivityHosts::kHostCount;
    return remainder < 0 ? remainder + ActivityHosts::kHostCount : remainder;
}

std::string PersonImage::downloadUrl(int userId, const std::string& imageId) {
    return ActivityHosts::baseUrl(hostNumber(userId)) + "/picweb/headspic/" + imageId + ".jpg";
}

void PersonImage::updateImage(const std::string& imageId, int sex, int userId, int seat, bool refresh) {
    personSeat = seat;
    refreshSeat = refresh;
    // A new occupant: until its own picture arrives, the slot stands for nobody.
    if (refresh && isSeat(seat)) clearSeatSlot(seat);
    const std::string id = checkedImageId(imageId);

    // Only another player's picture is looked up here, and not on a refresh, which has just
    // blanked the slot.
    if (isSeat(seat) && !refresh && id.size() >= kShortestSeatId && userId != ownUserId()) {
        const NetDataManagement::SeatHeadImage& slot = NetDataManagement::shareDateMange()->seatHeadImage[seat];
        if (slot.bytes[0] != 0) {
            const std::int32_t length = slot.length;
            // A length of zero or less becomes 0 and a larger one is capped at kHeadImageBytes;
            // size 0 makes showPictureData fail, and the search goes on below.
            const std::size_t size =
                length <= 0 ? 0 : static_cast<std::size_t>(std::min<std::int32_t>(length, NetDataManagement::kHeadImageBytes));
            if (showPictureData(slot.bytes, size)) return;
        }
    }

    personUserId = userId;
    NetGameHelp::copyToField(personImageId, id);
    // 0 is the woman and 1 the man; another value leaves the present picture. updateMyfriend
    // instead takes every non-zero value as the man.
    if (sex == 0 || sex == 1) showDefaultIcon(sex == 1);
    if (id.empty()) return;

    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + id + ".jpg";
    if (engine::FileUtils::getInstance()->isFileExist(file)) {
        showPictureFile(file);
        return;
    }
    startDownload(Destination::PictureFile);
}

void PersonImage::updateMyfriend(const std::string& imageId, int sex, int userId) {
    // Set before the id is checked, so a short or refused id still shows an icon.
    showDefaultIcon(sex != 0);
    if (imageId.size() < kShortestFriendId) return;
    const std::string id = checkedImageId(imageId);
    if (id.empty()) return;

    personUserId = userId;
    NetGameHelp::copyToField(personImageId, id);
    friendImageId = id;
    // The host's cache is used only where it names a directory of its own.
    const std::string directory = NetGameHelp::getFromJava("getFriendSdPath");
    friendCachePath = directory.empty() || directory.front() != '/' ? std::string() : directory + "/" + id;
    const std::string exists = NetGameHelp::getImageExistJava("getFriendIconExist", id);
    if (std::atoi(exists.c_str()) != 0 && !friendCachePath.empty()) {
        showPictureFile(friendCachePath);
        return;
    }
    startDownload(Destination::FriendCache);
}

void PersonImage::scaleTo(double side) {
    const engine::Size size = getContentSize();
    // An empty sprite would divide by zero below. With side 80, a 160 by 100 picture gets 0.5 and
    // 0.8 before carry, so it fills a square and loses its proportions.
    if (size.width <= 0 || size.height <= 0) return;
    setScaleX(static_cast<float>(NetGameHelp::carry(side / size.width)));
    setScaleY(static_cast<float>(NetGameHelp::carry(side / size.height)));
}

void PersonImage::showDefaultIcon(bool man) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(man ? kManIcon : kWomenIcon);
    if (!texture) return;
    setTexture(texture);
    setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
}

// Changes the sprite only after both decoding steps succeed, so on false the former picture stays
// and updateImage can go on to its next source.
bool PersonImage::showPictureData(const std::uint8_t* data, std::size_t size) {
    engine::Image* image = engine::Image::create();
    if (size == 0 || !image->initWithImageData(data, size)) return false;
    engine::Texture2D* texture = engine::Texture2D::create();
    if (!texture->initWithImage(image)) return false;
    setTexture(texture);
    setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
    return true;
}

bool PersonImage::showPictureFile(const std::string& path) {
    const auto data = engine::FileUtils::getInstance()->getFileData(path);
    if (!data || !showPictureData(data->data(), data->size())) {
        engine::log("head image: cannot show %s", path.c_str());
        return false;
    }
    return true;
}

void PersonImage::startDownload(Destination destination) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = downloadUrl(personUserId, personImageId);
    request.tag = kDownloadTag;
    request.target = this;
    request.callback = [this, destination](engine::HttpResponse& response) { onDownloaded(response, destination); };
    engine::HttpClient::getInstance()->send(std::move(request));
}

void PersonImage::onDownloaded(engine::HttpResponse& response, Destination destination) {
    if (!response.succeeded) {
        engine::log("%s failed: status %ld %s", response.request.tag.c_str(), response.statusCode,
                    response.errorText.c_str());
        return;
    }
    const std::string_view body(reinterpret_cast<const char*>(response.body.data()), response.body.size());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (destination == Destination::FriendCache) {
        if (!friendCachePath.empty()) files->writeFile(friendCachePath, body);
    } else {
        // Only a refresh fills the seat copy, and a body larger than kHeadImageBytes is not kept
        // there. Blanking first leaves no bytes of a longer earlier picture behind.
        if (refreshSeat && isSeat(personSeat) && body.size() <= NetDataManagement::kHeadImageBytes) {
            NetDataManagement::SeatHeadImage& slot = clearSeatSlot(personSeat);
            std::memcpy(slot.bytes, body.data(), body.size());
            slot.length = static_cast<std::int32_t>(body.size());
        }
        // Only the own picture goes to the writable path, under the name updateImage looks for.
        if (personUserId == ownUserId()) files->writeFile(files->getWritablePath() + personImageId + ".jpg", body);
    }
    if (!showPictureData(response.body.data(), response.body.size()))
        engine::log("%s: the answer is not a picture", response.request.tag.c_str());
}
