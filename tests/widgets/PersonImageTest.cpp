// Head images: seat cache, picture file, download from the activity host, friends' pictures.
#include "core/ActivityHosts.h"
#include "core/NetDataManagement.h"
#include "widgets/PersonImage.h"
#include "support/ClientHarness.h"
#include "support/FakeHttpServer.h"

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using testsupport::ClientHarness;
using testsupport::FakeHttpServer;
using testsupport::HttpAnswer;

namespace {

// This id is stored as the logged-in user in SetUp. Whether a head belongs to this user or another
// decides if the seat cache is used and if a download is written to a file.
constexpr int kOwnUserId = 5001;
constexpr int kOtherUserId = 7003;
const engine::Size kDefaultIconSize(100, 100);  // the manifest's size of both default icons

// A PNG file of the given size; the size tells the pictures apart.
std::string pictureBytes(int width, int height) {
    // Four bytes per pixel, all the same value, so 11 x 4 needs 176 bytes. Since the content never
    // differs, a test must use different sizes for pictures it wants to tell apart.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0x7f);
    engine::Image* image = engine::Image::create();
    EXPECT_TRUE(image->initWithRawData(rgba.data(), width, height));
    const std::vector<std::uint8_t> png = image->encode(engine::Image::Format::Png);
    return std::string(png.begin(), png.end());
}

// Reads in binary mode, so the bytes can be compared with the served picture unchanged. A missing
// file gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the image widget against a local server and the shared seat table. Tests tell where a
// picture came from by its size: 11 x 4 from the seat, 9 x 3 from the server and 100 x 100 for the
// default icon.
class PersonImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        // The host has no number placeholder, so the requests of every user id end up at the one
        // local server.
        ActivityHosts::configure("127.0.0.1", server.port());
        store()->loginRecord.body.user_id = kOwnUserId;
        harness.runScene(scene);
    }
    // Runs before the fixture's members are destroyed, so the shared client is gone before the
    // server and the stage it works with.
    void TearDown() override { engine::HttpClient::resetInstance(); }

    static NetDataManagement* store() { return NetDataManagement::shareDateMange(); }

    // Puts a picture into a seat as the table would. The seat must be a valid index and the bytes
    // must fit the slot, because they are copied at full length.
    static void fillSeat(int seat, const std::string& bytes) {
        NetDataManagement::SeatHeadImage& slot = store()->seatHeadImage[seat];
        std::memcpy(slot.bytes, bytes.data(), bytes.size());
        slot.length = static_cast<std::int32_t>(bytes.size());
    }

    // The id becomes the file name in the path. An id that was never served is answered with 404.
    void serve(const std::string& imageId, int status, const std::string& body) {
        server.route("GET", "/picweb/headspic/" + imageId + ".jpg", HttpAnswer{status, body, "image/jpeg"});
    }

    // Waits for `count` answers and delivers them with one frame.
    void deliver(std::size_t count = 1) {
        // The download runs in real time, not in frames, so this blocks until the answers are in.
        // The frame afterwards hands them to the sprites; without it the picture would not change.
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitUntilResponsesReady(count, std::chrono::seconds(5)));
        harness.advanceFrames(1);
    }

    PersonImage* addHead() {
        PersonImage* head = PersonImage::create();
        scene->addChild(head);
        return head;
    }

    // Members are built in this order and destroyed in reverse: the server outlives the harness,
    // and the scene is created when the harness already exists.
    FakeHttpServer server;
    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
};

TEST_F(PersonImageTest, SeatedPlayerShowsTheTablesCopyWithoutARequest) {
    fillSeat(1, pictureBytes(11, 4));
    PersonImage* head = addHead();
    head->updateImage("abcdef123", 1, kOtherUserId, 1, false);
    // Checked without advancing a frame, since the seat's picture has to be there as soon as
    // updateImage returns.
    EXPECT_EQ(head->getContentSize(), engine::Size(11, 4));
    // The extra frames give an unwanted request time to go out before the server's list is
    // checked.
    harness.advanceFrames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PersonImageTest, SeatCacheIsSkippedForOwnPictureShortIdsRefreshAndEmptySlots) {
    struct Case {
        const char* what;
        const char* imageId;
        int userId;
        int seat;
        bool refresh;
        bool fillSlot;
    };
    // Each row breaks one condition for using the seat. The other ids are longer than 5 bytes, so
    // their length is not what rules the seat out. In the last row seat 0 is filled but seat 3,
    // past the end, is asked for.
    const Case cases[] = {
        {"own picture", "own12345", kOwnUserId, 0, false, true},
        {"id of 5 bytes", "abc12", kOtherUserId, 0, false, true},
        {"refresh", "refresh12", kOtherUserId, 0, true, true},
        {"empty slot", "empty123", kOtherUserId, 0, false, false},
        {"seat out of range", "range123", kOtherUserId, 3, false, true},
    };
    for (const Case& c : cases) {
        // The slot is shared and outlives a pass. The refresh case stores its download in it,
        // which would spoil the empty slot case that follows.
        store()->seatHeadImage[0] = NetDataManagement::SeatHeadImage{};
        if (c.fillSlot) fillSeat(0, pictureBytes(11, 4));
        serve(c.imageId, 200, pictureBytes(9, 3));
        // The server keeps the requests of earlier passes, so only the growth by one counts.
        const std::size_t before = server.requests().size();
        PersonImage* head = addHead();
        head->updateImage(c.imageId, 0, c.userId, c.seat, c.refresh);
        // Until the answer is delivered the default icon stands in, which also proves that the
        // filled seat was not used.
        EXPECT_EQ(head->getContentSize(), kDefaultIconSize) << c.what;
        deliver();
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1) << c.what;
        EXPECT_EQ(requests.back().path, std::string("/picweb/headspic/") + c.imageId + ".jpg") << c.what;
        EXPECT_EQ(head->getContentSize(), engine::Size(9, 3)) << c.what;
    }
}

TEST_F(PersonImageTest, OwnDownloadWritesThePictureFileWhichTheNextHeadReads) {
    const std::string picture = pictureBytes(9, 3);
    serve("mine01", 200, picture);
    PersonImage* first = addHead();
    first->updateImage("mine01", 1, kOwnUserId, PersonImage::kNoSeat, false);
    deliver();
    EXPECT_EQ(first->getContentSize(), engine::Size(9, 3));
    // The file holds the bytes as they were received, not a picture encoded again.
    EXPECT_EQ(readFile(harness.writableDir() / "mine01.jpg"), picture);

    PersonImage* second = addHead();
    second->updateImage("mine01", 1, kOwnUserId, PersonImage::kNoSeat, false);
    EXPECT_EQ(second->getContentSize(), engine::Size(9, 3)) << "shown from the file at once";
    harness.advanceFrames(3);
    // Still the one request of the first head: a picture found on file is not fetched a second
    // time.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(PersonImageTest, OtherPlayersDownloadIsNotWrittenButARefreshFillsTheSeatSlot) {
    const std::string picture = pictureBytes(9, 3);
    serve("other01", 200, picture);
    PersonImage* head = addHead();
    // The last argument asks for a refresh. It passes over the seat's present picture and puts the
    // download into that slot, here seat 2.
    head->updateImage("other01", 1, kOtherUserId, 2, true);
    deliver();
    EXPECT_EQ(head->getContentSize(), engine::Size(9, 3));
    // Only the user's own picture goes to a file; another player's stays in memory.
    EXPECT_FALSE(std::filesystem::exists(harness.writableDir() / "other01.jpg"));
    const NetDataManagement::SeatHeadImage& slot = store()->seatHeadImage[2];
    ASSERT_EQ(slot.length, static_cast<std::int32_t>(picture.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(slot.bytes), picture.size()), picture);

    // The player card of the seated player then shows the table's copy without a request.
    PersonImage* card = addHead();
    card->updateImage("other01", 1, kOtherUserId, 2, false);
    EXPECT_EQ(card->getContentSize(), engine::Size(9, 3));
    harness.advanceFrames(3);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(PersonImageTest, RefreshThatKeepsNothingLeavesNoOtherPlayerInTheSeat) {
    struct Case {
        const char* what;
        const char* imageId;
        int status;           // of the download; 0: the id is rejected and nothing is fetched
        std::string body;
        engine::Size shownByRefresh;
    };
    // A valid picture followed by as many zero bytes as a slot holds. It still decodes, but its
    // total length is over the limit, so it can be shown and yet not kept.
    const std::string large = pictureBytes(9, 3) + std::string(NetDataManagement::kHeadImageBytes, '\0');
    const Case cases[] = {
        {"larger than a slot", "large01", 200, large, engine::Size(9, 3)},
        {"failed download", "gone0001", 404, "not here", kDefaultIconSize},
        {"rejected id", "bad/id01", 0, "", kDefaultIconSize},
    };
    for (const Case& c : cases) {
        if (c.status != 0) serve(c.imageId, c.status, c.body);
        // Without an occupant to begin with, an empty slot at the end would prove nothing.
        fillSeat(1, pictureBytes(11, 4));  // the previous occupant's picture
        PersonImage* seat = addHead();
        seat->updateImage(c.imageId, 1, kOtherUserId, 1, true);
        // A rejected id sends no request, so waiting for an answer would run into the time limit.
        if (c.status != 0) deliver();
        EXPECT_EQ(seat->getContentSize(), c.shownByRefresh) << c.what;
        // Both the first byte and the length have to be cleared, so the slot reads as empty
        // whichever of them is looked at.
        EXPECT_EQ(store()->seatHeadImage[1].bytes[0], 0) << c.what;
        EXPECT_EQ(store()->seatHeadImage[1].length, 0) << c.what;

        // The player card of the new occupant shows the default icon, never the previous occupant.
        PersonImage* card = addHead();
        // Without the refresh flag the seat would be used if it held anything. It is empty, so the
        // card falls back to the icon and starts its own request.
        card->updateImage(c.imageId, 1, kOtherUserId, 1, false);
        EXPECT_EQ(card->getContentSize(), kDefaultIconSize) << c.what;
        // Collects the answer to the card's request, so that it is not counted as the next case's
        // download.
        if (c.status != 0) deliver();
    }
}

TEST_F(PersonImageTest, FailedOrUndecodableDownloadLeavesTheDefaultIcon) {
    serve("missing1", 404, "not here");
    serve("garbage1", 200, "this is not a picture");
    // The capture has to exist before the downloads start, or the failure message would be missed.
    engine::LogCapture console;
    PersonImage* missing = addHead();
    missing->updateImage("missing1", 1, kOwnUserId, PersonImage::kNoSeat, false);
    PersonImage* garbage = addHead();
    garbage->updateImage("garbage1", 0, kOtherUserId, PersonImage::kNoSeat, false);
    // Both answers are awaited together, as their order of arrival is not fixed.
    deliver(2);
    EXPECT_EQ(missing->getContentSize(), kDefaultIconSize);
    EXPECT_EQ(garbage->getContentSize(), kDefaultIconSize);
    EXPECT_TRUE(console.contains("GET test3 failed"));
    // The id belongs to the own user, whose downloads are normally saved. A failed one must not
    // leave the error page behind as a picture file.
    EXPECT_FALSE(std::filesystem::exists(harness.writableDir() / "missing1.jpg"));
}

TEST_F(PersonImageTest, DefaultIconBySexAndNoneForOtherValues) {
    struct Case {
        int sex;
        std::string shown;  // the texture's file name
    };
    // 0 and 1 choose an icon; for 2 the sprite stays without a texture, which the check below
    // turns into an empty name.
    const Case cases[] = {{0, "icon_default_women.png"}, {1, "icon_default_man.png"}, {2, ""}};
    for (const Case& c : cases) {
        PersonImage* head = addHead();
        head->updateImage("sex" + std::to_string(c.sex) + "id", c.sex, kOtherUserId, PersonImage::kNoSeat, false);
        const engine::Texture2D* texture = head->getTexture();
        EXPECT_EQ(texture ? texture->getFileName() : std::string(), c.shown) << c.sex;
    }
    // None of the three ids has a route. The wait for three answers also shows that a head without
    // an icon still asks for its picture.
    deliver(3);  // 404s: nothing changes
}

TEST_F(PersonImageTest, RejectedIdsShowTheDefaultIconAndTouchNothing) {
    // A file the path-like ids would reach if they were used as names.
    std::filesystem::create_directories(harness.writableDir() / "sub");
    std::ofstream(harness.writableDir() / "sub" / "x.jpg", std::ios::binary) << pictureBytes(9, 3);
    // If the id were checked only after the seat, the seated heads below would show this picture.
    fillSeat(0, pictureBytes(11, 4));
    // Covers an empty id, path parts, a dot, a space, percent signs and characters beyond ASCII.
    // Several are longer than 5 bytes, so the length rule for seats is not what stops them.
    const std::string ids[] = {"", "../sub/x", "sub/x", "a.b.cdefg", "abc def12", "%s%s%n1234", "名字名字名字"};
    for (const std::string& id : ids) {
        PersonImage* head = addHead();
        // The own user's id leads to the picture file, while the other id below leads to the seat,
        // so both ways in are tried with every bad id.
        head->updateImage(id, 1, kOwnUserId, 0, false);
        EXPECT_EQ(head->getContentSize(), kDefaultIconSize) << id;
        PersonImage* seated = addHead();
        seated->updateImage(id, 1, kOtherUserId, 0, false);
        EXPECT_EQ(seated->getContentSize(), kDefaultIconSize) << id;
    }
    harness.advanceFrames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PersonImageTest, IdsAreCutTo31BytesAndCheckedCharacterByCharacter) {
    EXPECT_EQ(PersonImage::checkedImageId(std::string(40, 'a')), std::string(31, 'a'));
    EXPECT_EQ(PersonImage::checkedImageId("Ab_9-z"), "Ab_9-z");
    // The cut comes before the check: the slash is byte 32 and is dropped, so the remaining 31
    // letters pass.
    EXPECT_EQ(PersonImage::checkedImageId(std::string(31, 'a') + "/"), std::string(31, 'a'))
        << "what is cut away is not part of the name";
    // The length is given because the text would otherwise end at the zero byte. That byte is not
    // an allowed character, and one bad character empties the whole id.
    EXPECT_EQ(PersonImage::checkedImageId(std::string("ab\0cd", 5)), "");
}

TEST_F(PersonImageTest, HostNumberIsTheNonNegativeRemainder) {
    // In C++ the remainder keeps the sign: -7 % 6 is -1, and adding 6 gives host 5. INT_MIN % 6 is
    // -2 and gives 4. Dropping the sign first would not work for INT_MIN, whose positive value
    // does not fit an int.
    const std::pair<int, int> cases[] = {{0, 0}, {7, 1}, {5, 5}, {-1, 5}, {-7, 5}, {-6, 0}, {INT_MIN, 4}, {INT_MAX, 1}};
    for (const auto& [userId, host] : cases) EXPECT_EQ(PersonImage::hostNumber(userId), host) << userId;
    // Here the host has a placeholder, which is filled with the host number: user -7 goes to act5.
    ActivityHosts::configure("act%d.example", 7017);
    EXPECT_EQ(PersonImage::downloadUrl(-7, "abc123"), "http://act5.example:7017/picweb/headspic/abc123.jpg");
}

TEST_F(PersonImageTest, PendingDownloadKeepsTheSpriteAndFinishesOffStage) {
    serve("leave01", 200, pictureBytes(9, 3));
    // This reference keeps the sprite alive for the checks after it has left the scene.
    engine::RefPtr<PersonImage> head(addHead());
    head->updateImage("leave01", 1, kOtherUserId, PersonImage::kNoSeat, false);
    head->removeFromParent();
    EXPECT_GE(head->getReferenceCount(), 2u) << "the request holds the sprite";
    deliver();
    EXPECT_EQ(head->getContentSize(), engine::Size(9, 3));
    // Once the answer is handled the request must let go of the sprite, leaving only the test's
    // own reference; a higher count would be a leak.
    EXPECT_EQ(head->getReferenceCount(), 1u);
}

// Adds a picture directory that the app's host side reports, so friends' pictures can be read from
// and saved to a place other than the writable directory.
class FriendImageTest : public PersonImageTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the process state and starts the scene;
        // the directory and the host's answer are added on top.
        PersonImageTest::SetUp();
        friendDir = harness.writableDir() / "friends";
        std::filesystem::create_directories(friendDir);
        harness.host().setAnswer("getFriendSdPath", friendDir.string());
    }
    std::filesystem::path friendDir;
};

TEST_F(FriendImageTest, ShortIdKeepsTheDefaultIconWithoutAskingTheHost) {
    PersonImage* head = addHead();
    // An id of 4 bytes is too short to be looked up. The value 3 gives the man's icon here,
    // whereas updateImage showed no icon for 2.
    head->updateMyfriend("abcd", 3, kOtherUserId);
    EXPECT_EQ(head->getTexture()->getFileName(), "icon_default_man.png");
    harness.advanceFrames(3);
    EXPECT_TRUE(harness.host().callsTo("getFriendIconExist").empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FriendImageTest, HostsCachedPictureIsShown) {
    // Files in the friends' directory are named by the bare id, without the .jpg ending used in
    // the writable directory.
    std::ofstream(friendDir / "friend01", std::ios::binary) << pictureBytes(7, 5);
    harness.host().setAnswer("getFriendIconExist", "1");
    PersonImage* head = addHead();
    head->updateMyfriend("friend01", 0, kOtherUserId);
    EXPECT_EQ(head->getContentSize(), engine::Size(7, 5));
    const auto asked = harness.host().callsTo("getFriendIconExist");
    ASSERT_EQ(asked.size(), 1u);
    // The JNI signature stands for a string and two ints going in and a string coming back. It has
    // to match the Java method exactly, or the lookup fails on the device.
    EXPECT_EQ(asked[0].signature, "(Ljava/lang/String;II)Ljava/lang/String;");
    harness.advanceFrames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FriendImageTest, MissingPictureIsDownloadedIntoTheHostsCache) {
    const std::string picture = pictureBytes(9, 3);
    serve("friend02", 200, picture);
    // The host answers in text: "0" means it has no picture, which leads to the download, and "1"
    // means the file can be read.
    harness.host().setAnswer("getFriendIconExist", "0");
    PersonImage* head = addHead();
    head->updateMyfriend("friend02", 0, kOtherUserId);
    EXPECT_EQ(head->getTexture()->getFileName(), "icon_default_women.png");
    deliver();
    EXPECT_EQ(head->getContentSize(), engine::Size(9, 3));
    // The download is saved under the bare id, where the previous test expects to read it, so the
    // next lookup can be served from the file.
    EXPECT_EQ(readFile(friendDir / "friend02"), picture);
    // The friend's picture must go to the host's directory only, not to the place of the own
    // picture as well.
    EXPECT_FALSE(std::filesystem::exists(harness.writableDir() / "friend02.jpg"));
}

}  // namespace
