#pragma once

#include <string>
#include <string_view>
#include <vector>

// Static helpers shared by the screens: UTF-8 counting and cutting, coin formats, packaged
// text files, the login base64 form.
class NetGameHelp {
public:
    // UTF-8 characters of the text: the bytes that are not continuation bytes (0x80-0xBF).
    static int my_strlen_utf8_c(std::string_view text);
    // 1 when the text holds a non-ASCII character, else 0.
    static int checkTheHanZi(std::string_view text);
    // The first n UTF-8 characters of the text (the whole text when it has fewer), cut at a
    // character boundary; its size is the byte count.
    static std::string getCharLegth(std::string_view text, int n);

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
