// Makes the faces the program draws its text in, into a folder of the build:
//
//   make_faces raster FAMILY FILE.fon OUT_FOLDER
//     writes, for each strike of the raster font FILE.fon (Windows FNT
//     resources in an NE container), OUT_FOLDER/raster-sans-LINE.bdf and
//     OUT_FOLDER/raster-sans-LINE-bold.bdf, LINE being its line height in
//     pixels. Bold is made as the platform made it from a raster face: every
//     glyph drawn twice, one pixel apart, its advance one pixel wider.
//
//   make_faces rename FAMILY FILE.ttf OUT_FOLDER
//     writes OUT_FOLDER/<name of FILE> with the family FAMILY in place of its
//     own, so that no other installed version of the family can be matched
//     in its place.
//
// A file that is missing or not of its kind writes nothing: the program
// keeps its stand-ins for the text then.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

std::optional<Bytes> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool WriteFile(const fs::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

// Little- and big-endian reads that return 0 past the end, so a cut file
// reads as an empty one rather than out of bounds.
unsigned U8(const Bytes& b, std::size_t at) { return at < b.size() ? b[at] : 0; }
unsigned U16(const Bytes& b, std::size_t at) { return U8(b, at) | U8(b, at + 1) << 8; }
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | std::uint32_t{U16(b, at + 2)} << 16; }
unsigned B16(const Bytes& b, std::size_t at) { return U8(b, at) << 8 | U8(b, at + 1); }
std::uint32_t B32(const Bytes& b, std::size_t at) { return std::uint32_t{B16(b, at)} << 16 | B16(b, at + 2); }
void PutB16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
}
void PutB32(Bytes& b, std::size_t at, std::uint32_t v) {
  PutB16(b, at, v >> 16);
  PutB16(b, at + 2, v & 0xFFFF);
}

// ---- raster faces ----

// The FNT resources (type 0x8008) of an NE file, each as its own bytes.
std::vector<Bytes> FontResources(const Bytes& file) {
  std::vector<Bytes> fonts;
  if (file.size() < 0x40 || U16(file, 0) != 0x5A4D) return fonts;  // "MZ"
  const std::size_t ne = U32(file, 0x3C);
  if (U16(file, ne) != 0x454E) return fonts;  // "NE"
  std::size_t at = ne + U16(file, ne + 0x24);
  const unsigned shift = U16(file, at);
  at += 2;
  while (at + 8 <= file.size()) {
    const unsigned type = U16(file, at), count = U16(file, at + 2);
    at += 8;
    if (type == 0) break;
    for (unsigned i = 0; i < count; ++i, at += 12) {
      if (type != 0x8008) continue;
      const std::size_t offset = std::size_t{U16(file, at)} << shift;
      const std::size_t length = std::size_t{U16(file, at + 2)} << shift;
      if (offset >= file.size()) continue;
      const std::size_t end = std::min(file.size(), offset + length);
      fonts.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(offset),
                         file.begin() + static_cast<std::ptrdiff_t>(end));
    }
  }
  return fonts;
}

// The platform's Western code page, 0x80 to 0x9F, in Unicode (0: none).
constexpr std::array<unsigned, 32> kWestern80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned UnicodeOf(unsigned code) { return code >= 0x80 && code < 0xA0 ? kWestern80[code - 0x80] : code; }

struct Glyph {
  unsigned code;
  int width;
  std::vector<std::vector<bool>> rows;  // [row][column]
};

struct Strike {
  int points = 0, resolution = 0, ascent = 0, height = 0, internalLeading = 0;
  std::string copyright;
  std::vector<Glyph> glyphs;
};

std::optional<Strike> ReadStrike(const Bytes& fnt) {
  const unsigned version = U16(fnt, 0);
  if ((version != 0x200 && version != 0x300) || fnt.size() < 148) return std::nullopt;
  Strike s;
  s.points = static_cast<int>(U16(fnt, 68));
  s.resolution = static_cast<int>(U16(fnt, 70));
  s.ascent = static_cast<int>(U16(fnt, 74));
  s.internalLeading = static_cast<int>(U16(fnt, 76));
  s.height = static_cast<int>(U16(fnt, 88));
  if (U16(fnt, 66) & 1 || U16(fnt, 86) != 0 || s.height <= 0 || s.ascent > s.height) return std::nullopt;
  for (std::size_t i = 6; i < 66 && fnt[i]; ++i)
    if (fnt[i] != '"' && fnt[i] >= 0x20 && fnt[i] < 0x7F) s.copyright += static_cast<char>(fnt[i]);
  const unsigned first = U8(fnt, 95), last = U8(fnt, 96);
  const std::size_t table = version == 0x300 ? 148 : 118, entry = version == 0x300 ? 6 : 4;
  for (unsigned c = first; c <= last; ++c) {
    const std::size_t at = table + (c - first) * entry;
    const int width = static_cast<int>(U16(fnt, at));
    const std::size_t bits = version == 0x300 ? U32(fnt, at + 2) : U16(fnt, at + 2);
    const unsigned code = UnicodeOf(c);
    if (code == 0 || width <= 0 || width > 256) continue;
    Glyph g{code, width, std::vector<std::vector<bool>>(static_cast<std::size_t>(s.height))};
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned byte = U8(fnt, bits + static_cast<std::size_t>(x / 8 * s.height + y));
        g.rows[static_cast<std::size_t>(y)].push_back(byte >> (7 - x % 8) & 1);
      }
    s.glyphs.push_back(std::move(g));
  }
  return s;
}

// The platform's bold of a raster glyph: the glyph ORed with itself one
// pixel to the right, one pixel wider.
Glyph Emboldened(const Glyph& g) {
  Glyph bold{g.code, g.width + 1, {}};
  for (const auto& row : g.rows) {
    std::vector<bool> wide(row);
    wide.push_back(false);
    for (std::size_t x = 1; x < wide.size(); ++x) wide[x] = wide[x] || row[x - 1];
    bold.rows.push_back(std::move(wide));
  }
  return bold;
}

std::string Bdf(const Strike& s, const std::vector<Glyph>& glyphs, const std::string& family, bool bold) {
  const int descent = s.height - s.ascent;
  const int em = s.height - s.internalLeading;
  int widest = 0;
  for (const Glyph& g : glyphs) widest = std::max(widest, g.width);
  const char* weight = bold ? "Bold" : "Medium";
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\n"; };
  line("STARTFONT 2.1");
  line("COMMENT " + s.copyright);
  line("FONT -kenoplay-" + family + "-" + weight + "-R-Normal--" + std::to_string(em) + "-" +
       std::to_string(s.points * 10) + "-" + std::to_string(s.resolution) + "-" + std::to_string(s.resolution) +
       "-P-0-ISO10646-1");
  line("SIZE " + std::to_string(s.points) + " " + std::to_string(s.resolution) + " " + std::to_string(s.resolution));
  line("FONTBOUNDINGBOX " + std::to_string(widest) + " " + std::to_string(s.height) + " 0 " +
       std::to_string(-descent));
  line("STARTPROPERTIES 14");
  line("FOUNDRY \"kenoplay\"");
  line("FAMILY_NAME \"" + family + "\"");
  line("WEIGHT_NAME \"" + std::string(weight) + "\"");
  line("SLANT \"R\"");
  line("SETWIDTH_NAME \"Normal\"");
  line("PIXEL_SIZE " + std::to_string(em));
  line("POINT_SIZE " + std::to_string(s.points * 10));
  line("RESOLUTION_X " + std::to_string(s.resolution));
  line("RESOLUTION_Y " + std::to_string(s.resolution));
  line("SPACING \"P\"");
  line("CHARSET_REGISTRY \"ISO10646\"");
  line("CHARSET_ENCODING \"1\"");
  line("FONT_ASCENT " + std::to_string(s.ascent));
  line("FONT_DESCENT " + std::to_string(descent));
  line("ENDPROPERTIES");
  line("CHARS " + std::to_string(glyphs.size()));
  char hex[3];
  for (const Glyph& g : glyphs) {
    line("STARTCHAR U+" + std::to_string(g.code));
    line("ENCODING " + std::to_string(g.code));
    line("SWIDTH " + std::to_string(g.width * 72000 / (s.points * s.resolution)) + " 0");
    line("DWIDTH " + std::to_string(g.width) + " 0");
    line("BBX " + std::to_string(g.width) + " " + std::to_string(s.height) + " 0 " + std::to_string(-descent));
    line("BITMAP");
    for (const auto& row : g.rows) {
      std::string bits;
      for (std::size_t x = 0; x < row.size(); x += 8) {
        unsigned byte = 0;
        for (std::size_t i = 0; i < 8; ++i) byte = byte << 1 | (x + i < row.size() && row[x + i]);
        std::snprintf(hex, sizeof hex, "%02X", byte);
        bits += hex;
      }
      line(bits);
    }
    line("ENDCHAR");
  }
  line("ENDFONT");
  return out;
}

int MakeRaster(const std::string& family, const fs::path& file, const fs::path& folder) {
  const auto bytes = ReadFile(file);
  if (!bytes) return 0;
  for (const Bytes& fnt : FontResources(*bytes)) {
    const auto strike = ReadStrike(fnt);
    if (!strike || strike->glyphs.empty()) continue;
    std::vector<Glyph> bold;
    for (const Glyph& g : strike->glyphs) bold.push_back(Emboldened(g));
    const std::string stem = (folder / ("raster-sans-" + std::to_string(strike->height))).string();
    const std::string regular = Bdf(*strike, strike->glyphs, family, false);
    const std::string heavy = Bdf(*strike, bold, family, true);
    if (!WriteFile(stem + ".bdf", regular.data(), regular.size()) ||
        !WriteFile(stem + "-bold.bdf", heavy.data(), heavy.size()))
      return 1;
  }
  return 0;
}

// ---- renamed outline faces ----

std::uint32_t Checksum(const Bytes& b, std::size_t at, std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < length; i += 4) sum += B32(b, at + i);
  return sum;
}

// The family's names in a name table replaced: family, unique, full and
// PostScript names take FAMILY; the typographic names are left out, so the
// family is the only one the face gives. Copyright and licence stay.
Bytes RenamedTable(const Bytes& font, std::size_t at, std::size_t length, const std::string& family) {
  const Bytes name(font.begin() + static_cast<std::ptrdiff_t>(at),
                   font.begin() + static_cast<std::ptrdiff_t>(at + length));
  const unsigned count = name.size() < 6 ? 0 : std::min<unsigned>(B16(name, 2), (name.size() - 6) / 12);
  const std::size_t strings = B16(name, 4);
  auto text = [&](std::size_t i) {
    const std::size_t r = 6 + i * 12;
    const std::size_t off = strings + B16(name, r + 10), len = B16(name, r + 8);
    return Bytes(name.begin() + static_cast<std::ptrdiff_t>(std::min(name.size(), off)),
                 name.begin() + static_cast<std::ptrdiff_t>(std::min(name.size(), off + len)));
  };
  std::string style = "Regular";
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t r = 6 + i * 12;
    if (B16(name, r) == 3 && B16(name, r + 6) == 2 && B16(name, r + 4) == 0x409) {
      style.clear();
      const Bytes t = text(i);
      for (std::size_t k = 1; k < t.size(); k += 2) style += static_cast<char>(t[k]);
    }
  }
  std::string postscript;
  for (char c : family + "-" + style)
    if (c != ' ') postscript += c;
  Bytes records, data;
  unsigned kept = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t r = 6 + i * 12;
    const unsigned platform = B16(name, r), id = B16(name, r + 6);
    if (id == 16 || id == 17 || id == 21 || id == 22) continue;
    Bytes value = text(i);
    if (id == 1 || id == 3 || id == 4 || id == 6) {
      const std::string ascii = id == 1 ? family : id == 6 ? postscript : family + " " + style;
      value.clear();
      for (char c : ascii) {
        if (platform != 1) value.push_back(0);  // UTF-16 everywhere but on Macintosh (Roman)
        value.push_back(static_cast<std::uint8_t>(c));
      }
    }
    Bytes record(name.begin() + static_cast<std::ptrdiff_t>(r), name.begin() + static_cast<std::ptrdiff_t>(r + 12));
    PutB16(record, 8, static_cast<unsigned>(value.size()));
    PutB16(record, 10, static_cast<unsigned>(data.size()));
    records.insert(records.end(), record.begin(), record.end());
    data.insert(data.end(), value.begin(), value.end());
    ++kept;
  }
  Bytes table(6);
  PutB16(table, 2, kept);
  PutB16(table, 4, 6 + kept * 12);
  table.insert(table.end(), records.begin(), records.end());
  table.insert(table.end(), data.begin(), data.end());
  return table;
}

int Rename(const std::string& family, const fs::path& file, const fs::path& folder) {
  const auto bytes = ReadFile(file);
  if (!bytes || bytes->size() < 12) return 0;
  const Bytes& font = *bytes;
  const std::uint32_t version = B32(font, 0);
  if (version != 0x00010000 && version != 0x74727565) return 0;  // TrueType outlines only
  const unsigned tables = B16(font, 4);
  if (12 + tables * 16 > font.size()) return 0;
  // The same tables in the same order, each on a four-byte boundary, the
  // name table replaced.
  Bytes out(font.begin(), font.begin() + 12 + tables * 16);
  std::size_t head = 0;
  for (unsigned i = 0; i < tables; ++i) {
    const std::size_t record = 12 + i * 16;
    const std::uint32_t tag = B32(font, record);
    const std::size_t at = B32(font, record + 8), length = B32(font, record + 12);
    if (at + length > font.size()) return 0;
    Bytes table(font.begin() + static_cast<std::ptrdiff_t>(at),
                font.begin() + static_cast<std::ptrdiff_t>(at + length));
    if (tag == 0x6E616D65) {  // "name"
      table = RenamedTable(font, at, length, family);
    }
    if (tag == 0x68656164 && table.size() >= 12) {  // "head": its sum is set last
      head = out.size();
      PutB32(table, 8, 0);
    }
    const std::size_t length32 = table.size();
    PutB32(out, record + 8, static_cast<std::uint32_t>(out.size()));
    PutB32(out, record + 12, static_cast<std::uint32_t>(length32));
    table.resize((length32 + 3) / 4 * 4, 0);
    PutB32(out, record + 4, Checksum(table, 0, table.size()));
    out.insert(out.end(), table.begin(), table.end());
  }
  if (head) PutB32(out, head + 8, 0xB1B0AFBA - Checksum(out, 0, out.size()));
  return WriteFile(folder / file.filename(), out.data(), out.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_faces raster|rename FAMILY FILE OUT_FOLDER\n");
    return 2;
  }
  const std::string kind = argv[1];
  std::error_code ignored;
  fs::create_directories(argv[4], ignored);
  if (kind == "raster") return MakeRaster(argv[2], argv[3], argv[4]);
  if (kind == "rename") return Rename(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "make_faces: no kind %s\n", argv[1]);
  return 2;
}
