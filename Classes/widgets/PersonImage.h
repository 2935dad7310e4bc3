#pragma once

#include "engine/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpResponse;
}

// A player's head image. It shows the default icon of the player's sex at once and replaces it
// with the real picture from the seat cache of the data store, from the picture file
// "<image id>.jpg" in the writable directory, or from a download from the player's activity
// host. Friends' pictures come from the Java host's picture cache instead of the file.
//
// Image ids are outside input: one becomes a file name or a URL path only when it is 1-31
// letters, digits, '_' or '-'; any other id shows the default icon and nothing is read,
// written or fetched. A pending download keeps the sprite alive until its answer is handled.
// Main thread.
class PersonImage : public engine::Sprite {
public:
    static constexpr int kImageIdSize = 32;
    static constexpr int kNoSeat = -1;

    static PersonImage* create();
    bool init() override;

    // A player's picture; `seat` is the table seat 0-2 whose cache slot belongs to this player,
    // or kNoSeat. With `refresh` the seat's slot is emptied at once and a downloaded picture that
    // fits is stored in it, so a failed or oversized refresh leaves no other player's picture there.
    // Sex 0 shows the women's icon, 1 the men's, other values keep the shown one.
    void updateImage(const std::string& imageId, int sex, int userId, int seat, bool refresh);
    // A friend's picture through the Java host's picture cache; a non-zero sex shows the men's icon.
    void updateMyfriend(const std::string& imageId, int sex, int userId);
    // Scales the picture shown now to side x side points, each scale cut to two decimals; an
    // empty picture keeps its scale.
    void scaleTo(double side);

    // The id as a file name or URL path may use it (cut to 31 bytes), or empty when it may not.
    static std::string checkedImageId(std::string_view imageId);
    // The download address of a picture: the activity host of the user id modulo 6.
    static std::string downloadUrl(int userId, const std::string& imageId);
    // The activity host number of a user id: the non-negative remainder by 6.
    static int hostNumber(int userId);

private:
    enum class Destination { PictureFile, FriendCache };

    PersonImage() = default;
    void showDefaultIcon(bool man);
    // Shows decoded picture bytes; false when they are not a picture.
    bool showPictureData(const std::uint8_t* data, std::size_t size);
    bool showPictureFile(const std::string& path);
    void startDownload(Destination destination);
    void onDownloaded(engine::HttpResponse& response, Destination destination);

    std::int32_t personUserId = 0;
    char personImageId[kImageIdSize] = {};
    std::int32_t personSeat = kNoSeat;
    bool refreshSeat = false;
    std::string friendImageId;
    std::string friendCachePath;
};
