// The few EBML elements of a WebM header: the segment's info (time scale, duration) and the first
// video track's picture size. Everything after the first cluster is pictures and sound, not read.
#include "engine/video/WebmHeader.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Walks a tree of elements, each an id, a size and a body, within the first bytes of a file. Read
// checks the leading element and its document type, then goes through the segment's children up to
// the first cluster, taking the duration itself and leaving track entries to ReadVideoTrack.
// Reader decodes the bytes: its Next moves a cursor past one element, and a level is entered by
// starting another cursor at an element's body. A missing duration fails the read, while a missing
// picture size leaves zeros.
constexpr std::uint32_t kEbml = 0x1A45DFA3;
constexpr std::uint32_t kDocType = 0x4282;
constexpr std::uint32_t kSegment = 0x18538067;
constexpr std::uint32_t kInfo = 0x1549A966;
constexpr std::uint32_t kTimecodeScale = 0x2AD7B1;
constexpr std::uint32_t kDuration = 0x4489;
constexpr std::uint32_t kTracks = 0x1654AE6B;
constexpr std::uint32_t kTrackEntry = 0xAE;
constexpr std::uint32_t kTrackType = 0x83;
constexpr std::uint32_t kVideo = 0xE0;
constexpr std::uint32_t kPixelWidth = 0xB0;
constexpr std::uint32_t kPixelHeight = 0xBA;
constexpr std::uint32_t kCluster = 0x1F43B675;
// No coded size can equal this: the longest form, eight bytes, carries 56 bits of value.
constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};
constexpr std::uint64_t kVideoTrack = 1;
constexpr std::size_t kHeaderBytes = 1 << 16;  // ffmpeg writes info and tracks well before this

// Once Next has filled it in, body + size stays within the range it was read from, unless the size
// is kUnknownSize.
struct Element {
  std::uint32_t id = 0;
  std::uint64_t size = 0;  // kUnknownSize for a segment written as a stream
  std::size_t body = 0;    // offset of the element's content
};

// A cursor over the bytes; every read checks the end, so a cut or damaged file is an error.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

  // Reads the element at the cursor and moves the cursor to its next sibling; on failure the
  // cursor stays put. For the bytes 42 82 84 followed by four letters, read from 0, the id is
  // 0x4282, the size 4, the body 3, and the cursor ends at 7.
  std::optional<Element> Next(std::size_t& at, std::size_t end) const {
    Element element;
    int idLength = 0;
    if (!VarInt(at, end, true, element.id, idLength)) return std::nullopt;
    std::uint64_t size = 0;
    int sizeLength = 0;
    if (!VarIntSize(at + static_cast<std::size_t>(idLength), end, size, sizeLength)) return std::nullopt;
    element.size = size;
    element.body = at + static_cast<std::size_t>(idLength + sizeLength);
    // The header is read from the file's first bytes: the segment (and a damaged element) runs on
    // past them, and is read as far as they go.
    if (size != kUnknownSize && size > end - element.body) element.size = end - element.body;
    // The end of an element of unknown size cannot be skipped to, so the cursor enters its body
    // and the children come next.
    at = element.size == kUnknownSize ? element.body : element.body + static_cast<std::size_t>(element.size);
    return element;
  }

  // Most significant byte first: 03 E8 gives 1000. An empty element gives 0, and no more than the
  // first eight bytes are used.
  std::uint64_t Unsigned(const Element& element) const {
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < element.size && i < 8 && element.body + i < m_bytes.size(); ++i)
      value = (value << 8) | static_cast<std::uint8_t>(m_bytes[element.body + i]);
    return value;
  }

  std::optional<double> Float(const Element& element) const {
    // The web build's library has no std::bit_cast: the bits are copied.
    if (element.size == 4) {
      // Unsigned has already put the bytes in order, so the integer holds the float's bit pattern
      // on any host: 44 7A 00 00 becomes 1000.0. Other sizes than 4 and 8 give no value.
      const auto bits = static_cast<std::uint32_t>(Unsigned(element));
      float value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return static_cast<double>(value);
    }
    if (element.size == 8) {
      const std::uint64_t bits = Unsigned(element);
      double value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    return std::nullopt;
  }

  // substr cuts the count at the end of the bytes, so an unknown size yields whatever is left.
  std::string_view Text(const Element& element) const {
    return m_bytes.substr(element.body, static_cast<std::size_t>(element.size));
  }

  std::size_t Size() const { return m_bytes.size(); }

 private:
  // An element id keeps its length marker; a size drops it.
  bool VarInt(std::size_t at, std::size_t end, bool keepMarker, std::uint32_t& value, int& length) const {
    if (at >= end) return false;
    const auto first = static_cast<std::uint8_t>(m_bytes[at]);
    if (first == 0) return false;
    // The leading zero bits tell how many bytes follow the first: 0x1A has three, so the id takes
    // four bytes, as kEbml does.
    length = std::countl_zero(first) + 1;
    // Ids longer than four bytes are refused because value holds 32 bits.
    if (length > 4 || at + static_cast<std::size_t>(length) > end) return false;
    value = keepMarker ? first : static_cast<std::uint32_t>(first & (0xFF >> length));
    for (int i = 1; i < length; ++i) value = (value << 8) | static_cast<std::uint8_t>(m_bytes[at + i]);
    return true;
  }

  bool VarIntSize(std::size_t at, std::size_t end, std::uint64_t& value, int& length) const {
    if (at >= end) return false;
    const auto first = static_cast<std::uint8_t>(m_bytes[at]);
    // A marker bit must be somewhere in the first byte, which also keeps the length within eight.
    if (first == 0) return false;
    length = std::countl_zero(first) + 1;
    if (at + static_cast<std::size_t>(length) > end) return false;
    // Clears the marker: 40 02 has length 2 and mask 0x3F, giving 0 from the first byte and 2 in
    // all.
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFF >> length);
    value = first & mask;
    // Value bits that are all ones mean an unknown size, as in the single byte FF. In the
    // eight-byte form the mask is 0, so this starts out true and the seven bytes after it decide.
    bool allOnes = (first & mask) == mask;
    for (int i = 1; i < length; ++i) {
      const auto byte = static_cast<std::uint8_t>(m_bytes[at + i]);
      allOnes = allOnes && byte == 0xFF;
      value = (value << 8) | byte;
    }
    if (allOnes) value = kUnknownSize;
    return true;
  }

  std::string_view m_bytes;
};

// An element of unknown size runs to the limit its parent gives.
std::size_t EndOf(const Element& element, std::size_t limit) {
  if (element.size == kUnknownSize) return limit;
  return element.body + static_cast<std::size_t>(element.size);
}

void ReadVideoTrack(const Reader& reader, const Element& entry, WebmInfo& info) {
  std::size_t at = entry.body;
  const std::size_t end = EndOf(entry, reader.Size());
  // The type and the video element may come in either order, so both are noted before either is
  // used.
  std::uint64_t type = 0;
  std::optional<Element> video;
  while (at < end) {
    const std::optional<Element> child = reader.Next(at, end);
    if (!child) return;
    if (child->id == kTrackType) type = reader.Unsigned(*child);
    if (child->id == kVideo) video = child;
  }
  // A width already present came from an earlier video track, which wins over this one.
  if (type != kVideoTrack || !video || info.width != 0) return;
  at = video->body;
  const std::size_t videoEnd = EndOf(*video, end);
  while (at < videoEnd) {
    const std::optional<Element> child = reader.Next(at, videoEnd);
    if (!child) return;
    if (child->id == kPixelWidth) info.width = static_cast<int>(reader.Unsigned(*child));
    if (child->id == kPixelHeight) info.height = static_cast<int>(reader.Unsigned(*child));
  }
}

}  // namespace

std::optional<WebmInfo> WebmHeader::Read(std::string_view bytes, std::string& error) {
  const Reader reader(bytes);
  std::size_t at = 0;
  const std::optional<Element> header = reader.Next(at, bytes.size());
  if (!header || header->id != kEbml) {
    error = "not a WebM file";
    return std::nullopt;
  }
  bool webm = false;
  for (std::size_t inner = header->body; inner < EndOf(*header, bytes.size());) {
    const std::optional<Element> child = reader.Next(inner, EndOf(*header, bytes.size()));
    if (!child) break;
    if (child->id == kDocType)
      webm = reader.Text(*child).starts_with("webm") || reader.Text(*child).starts_with("matroska");
  }
  // The cursor now stands after the first element, where the segment has to follow.
  const std::optional<Element> segment = reader.Next(at, bytes.size());
  if (!webm || !segment || segment->id != kSegment) {
    error = "not a WebM file";
    return std::nullopt;
  }
  WebmInfo info;
  std::uint64_t timecodeScale = 1000000;  // nanoseconds per tick unless the info says otherwise
  std::optional<double> duration;
  const std::size_t segmentEnd = EndOf(*segment, bytes.size());
  for (std::size_t inner = segment->body; inner < segmentEnd;) {
    const std::optional<Element> child = reader.Next(inner, segmentEnd);
    // An unreadable child ends the walk without an error; what was found before it still counts,
    // so a cut file passes if its duration came first.
    if (!child || child->id == kCluster) break;
    if (child->id == kInfo) {
      for (std::size_t field = child->body; field < EndOf(*child, segmentEnd);) {
        const std::optional<Element> value = reader.Next(field, EndOf(*child, segmentEnd));
        if (!value) break;
        if (value->id == kTimecodeScale) timecodeScale = reader.Unsigned(*value);
        if (value->id == kDuration) duration = reader.Float(*value);
      }
    }
    if (child->id == kTracks) {
      for (std::size_t entry = child->body; entry < EndOf(*child, segmentEnd);) {
        const std::optional<Element> track = reader.Next(entry, EndOf(*child, segmentEnd));
        if (!track) break;
        if (track->id == kTrackEntry) ReadVideoTrack(reader, *track, info);
      }
    }
  }
  // Written as a negation so that a NaN duration is refused along with zero and negative ones.
  if (!duration || !(*duration > 0)) {
    error = "its header gives no duration";
    return std::nullopt;
  }
  // The duration is in ticks and the scale in nanoseconds per tick: 5000 ticks at 1000000 make 5
  // seconds.
  info.seconds = *duration * static_cast<double>(timecodeScale) / 1e9;
  return info;
}

std::optional<WebmInfo> WebmHeader::ReadFile(const std::string& path, std::string& error) {
  // Through the C library, as every file the game reads: no iostreams in any build.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "no such file";
    return std::nullopt;
  }
  std::string bytes(kHeaderBytes, '\0');
  // Shrinks the buffer to what was read, so a short file is not parsed with zeros behind it. An
  // empty one fails in Read.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return Read(bytes, error);
}

}  // namespace engine
