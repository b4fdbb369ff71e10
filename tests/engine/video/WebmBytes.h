// Builds WebM headers byte by byte: EBML elements with their ids and sizes, for the header reader
// and the player's tests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace videotest {

// An element: its id as written (marker bits included) and a one-to-eight-byte size.
inline std::string Element(std::uint32_t id, const std::string& body, bool unknownSize = false) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8)
    if ((id >> shift) != 0) bytes += static_cast<char>((id >> shift) & 0xFF);
  if (unknownSize) {
    bytes += std::string("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
  } else {
    // An eight-byte size, as some muxers write them.
    bytes += '\x01';
    for (int shift = 48; shift >= 0; shift -= 8) bytes += static_cast<char>((body.size() >> shift) & 0xFF);
  }
  return bytes + body;
}

inline std::string Unsigned(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

inline std::string Float64(double value) { return Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
inline std::string Float32(float value) { return Unsigned(std::bit_cast<std::uint32_t>(value), 4); }

inline std::string EbmlHeader(const std::string& docType = "webm") {
  return Element(0x1A45DFA3, Element(0x4282, docType));
}

inline std::string Info(const std::string& duration, std::uint64_t timecodeScale = 1000000) {
  return Element(0x1549A966, Element(0x2AD7B1, Unsigned(timecodeScale, 4)) +
                                 (duration.empty() ? "" : Element(0x4489, duration)));
}

inline std::string VideoTrack(int width, int height) {
  const std::string video = Element(0xE0, Element(0xB0, Unsigned(static_cast<std::uint64_t>(width), 2)) +
                                              Element(0xBA, Unsigned(static_cast<std::uint64_t>(height), 2)));
  return Element(0x1654AE6B, Element(0xAE, Element(0x83, Unsigned(1, 1)) + video));
}

// A whole header of a video of that many seconds, 480 x 270.
inline std::string WebmOf(double seconds) {
  return EbmlHeader() + Element(0x18538067, Info(Float64(seconds * 1000)) + VideoTrack(480, 270));
}

}  // namespace videotest
