#pragma once

#include <string>

// The base64 variant of the login texts: standard grouping (three bytes to four characters,
// '=' padding) over the service's own alphabet, a build setting (PDK_BASE64_ALPHABET).

// Encodes `length` bytes into `out` (((length + 2) / 3) * 4 characters) and returns its length;
// -1 for a null input with a positive length or a negative length.
int base64_encode(const void* data, int length, std::string& out);

// Decodes one group of four characters: the 24-bit value with the pad count above it
// (bits 24 and up); -1 when the group is shorter than four characters, holds a character outside
// the alphabet, a character after a pad, or more than two pads.
int token_decode(const char* group);

// Decodes `text` into the `capacity` bytes at `out` and returns the number of bytes written,
// followed by a zero when there is room for one (a caller that needs text leaves a byte spare).
// Decoding stops without error at a group that begins with neither '=' nor an alphabet character
// (the end of the text included). -1 when a group is invalid or the bytes do not fit; what was
// written before stays.
int base64_decode(const char* text, unsigned char* out, int capacity);
