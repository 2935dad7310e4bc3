#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
class Ans_GAME_ONLINE;
class LOGININ_INFO_NEW;
class Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO;
class S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO;

// Static helpers shared by the screens: the login-record copy, task states, the Java bridge,
// UTF-8 counting and cutting, coin formats, packaged text files, the login base64 form.
class NetGameHelp {
public:
    // Fills the data store's login record from the login answer; every text and list is cut to
    // its field. Raises the activity badge when the activity title is new, or when this user
    // has not opened the current activity page.
    static void saveTheLogonDate(const LOGININ_INFO_NEW& answer);
    // The own-profile record built from the profile answer's other_info.
    static S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO saveMyinfo(const Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO& answer);
    // Stores an online-count answer (sub 29) in the data store: each room's count under its id
    // (an id of 111 or more has no slot and is skipped) and the sum of all counts as the total,
    // which it returns.
    static int storeOnlineCounts(const Ans_GAME_ONLINE& answer);
    // Marks the tasks whose counters reached their goals as done (state 1), then counts the
    // daily (0-13) and system (0-6) tasks in state 1.
    static int getTaskState();
    // The daily login reward of day 0-5; later days get the day-5 reward.
    static int getNextDayBuf(int day);
    // The VIP badge of level 1-9 (level 0 shows level 1's, autoreleased); null above 9.
    static engine::Sprite* initVipSprite(int level);

    // Java bridge (main thread). A String method "()Ljava/lang/String;" of the activity; "0" when
    // the activity or the method is missing.
    static std::string getFromJava(const std::string& name);
    // A method "(Ljava/lang/String;II)Ljava/lang/String;" called with (text, 0, 0); "0" when missing.
    static std::string getImageExistJava(const std::string& name, const std::string& text);
    // Calls the activity's "(Ljava/lang/String;II)V" method with (text as UTF-8, kind, value);
    // kind 1 first saves a screenshot. `text` is GBK.
    static void saveTheScreenWitnJni(const std::string& text, int kind, int value, const std::string& method);
    // Renders the running scene at the window's size into "scrshot.jpg" in the writable directory.
    static void screenShot();

    // UTF-8 characters of the text: the bytes that are not continuation bytes (0x80-0xBF).
    static int my_strlen_utf8_c(std::string_view text);
    // 1 when the text holds a non-ASCII character, else 0.
    static int checkTheHanZi(std::string_view text);
    // The first n UTF-8 characters of the text (the whole text when it has fewer), cut at a
    // character boundary; its size is the byte count.
    static std::string getCharLegth(std::string_view text, int n);

    // Copies text into a fixed, zero-terminated field of `size` bytes, cut at a UTF-8 character
    // boundary to at most size - 1 bytes.
    static void copyToField(char* field, std::size_t size, std::string_view text);
    template <std::size_t N>
    static void copyToField(char (&field)[N], std::string_view text) {
        copyToField(field, N, text);
    }

    // "%dW" of value / 10,000 above 9,999,999, else "%d".
    static std::string getcoinFormat(long long value);
    // x cut toward zero to two decimals.
    static double carry(double x);

    // The lines of a packaged text file (line ends removed) up to and including the first line
    // that begins with "end", appended to `lines`.
    static void readContentWithLine(std::vector<std::string>& lines, const std::string& name);
    // "\n" + line for every line of a packaged text file before the first line beginning "end".
    static std::string readContentFromFile(const std::string& name);

    // The login form of a name or password: the text padded with zero bytes to
    // L = size * 4 / 3 + 4 bytes, encoded, and the first L characters kept, at most 31 (the
    // 32-byte field of the request stays zero-terminated).
    static std::string myGameDecodeBase64(std::string_view text);
};
