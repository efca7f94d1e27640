// Project files as another program writes them: records put together byte by byte at the
// offsets of the file format, texts already in Windows-1252, and reading them back the same way.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace projekt_fil {

using Bytes = std::vector<std::uint8_t>;

// Size of every record. Record n of a file starts at n * kPost, so the file of a project with one
// room is 2 * kPost bytes.
inline constexpr std::size_t kPost = 5154;

// Offsets and capacities of the fields used here.
struct Text {
  // Offset of the length byte, counted from the start of a record; the characters follow it.
  std::size_t offset;
  // Most characters the field holds, so the field takes capacity + 1 bytes.
  std::size_t capacity;
};
inline constexpr Text kVersion{0, 5};
inline constexpr Text kInfiltrationFoD{6, 5};
inline constexpr Text kTextStorlek{12, 5};
inline constexpr Text kRadavst{18, 5};
inline constexpr Text kSignatur{24, 30};
inline constexpr Text kAnl1{55, 60};
inline constexpr Text kAnl2{116, 60};
inline constexpr Text kDatum{177, 15};
inline constexpr Text kRevDatum{193, 15};
inline constexpr Text kRumsnamn{209, 15};
inline constexpr Text kFlow{225, 7};
inline constexpr Text kUteTemp{297, 7};
inline constexpr Text kInfiltration{2945, 7};
inline constexpr Text kTilluftsTempAllm{2953, 7};
inline constexpr Text kInfiltrationTyp{2961, 7};
inline constexpr Text kTilloppTemp{2969, 5};
inline constexpr Text kReturTemp{2975, 5};
inline constexpr Text kRumsTemp{2981, 5};
// Slot k of an array of texts of `capacity` starting at `offset`.
inline Text Slot(std::size_t offset, std::size_t capacity, int k) {
  // Slots lie back to back, each capacity + 1 bytes, with k counted from 1: Huvudyta(1) starts at
  // 305 and Huvudyta(2) at 305 + 16 = 321.
  return {offset + (capacity + 1) * static_cast<std::size_t>(k - 1), capacity};
}
inline Text Huvudyta(int k) { return Slot(305, 15, k); }
inline Text UVarde(int k) { return Slot(1265, 7, k); }
inline Text Bredd(int k) { return Slot(1505, 7, k); }
inline Text Hojd(int k) { return Slot(1745, 7, k); }
inline Text TempInne(int k) { return Slot(1985, 7, k); }
inline Text TempUte(int k) { return Slot(2225, 7, k); }
inline Text Paslag(int k) { return Slot(2465, 7, k); }
// Offsets of four-byte integers, written with PutInt and read with GetInt.
inline constexpr std::size_t kMaxUnderDim = 5127;
inline constexpr std::size_t kYearMedelTemp = 5131;
inline constexpr std::size_t kHeatTo = 5135;
inline constexpr std::size_t kAntalLikaRum = 5142;
inline constexpr std::size_t kTotalYta = 5146;

inline void Put(Bytes& post, Text f, const std::string& cp1252) {
  // The length byte comes first and the characters right after it. Bytes beyond the new length are
  // left as they were.
  post[f.offset] = static_cast<std::uint8_t>(cp1252.size());
  std::memcpy(post.data() + f.offset + 1, cp1252.data(), cp1252.size());
}

inline void PutInt(Bytes& post, std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  // Little-endian: byte i holds bits 8i to 8i + 7, so through the cast to unsigned, -1 becomes
  // four 0xFF bytes.
  for (int i = 0; i < 4; ++i) post[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Text of record `n` of a whole file's bytes, as the raw Windows-1252 characters.
inline std::string Get(const Bytes& file, std::size_t n, Text f) {
  const std::size_t at = n * kPost + f.offset;
  // The length byte is cut to the capacity, so a file of arbitrary bytes never reads past the
  // field. at() throws std::out_of_range when the length byte lies beyond the file.
  const std::size_t length = std::min<std::size_t>(file.at(at), f.capacity);
  return std::string(file.begin() + at + 1, file.begin() + at + 1 + length);
}

inline std::int32_t GetInt(const Bytes& file, std::size_t n, std::size_t offset) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<std::uint32_t>(file.at(n * kPost + offset + i)) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// A record 0 of a typical project: three building parts, decimals typed with a point.
inline Bytes Allmant() {
  // Unset fields stay zero, which reads as empty text and as integer 0.
  Bytes p(kPost, 0);
  Put(p, kVersion, "1");
  Put(p, kAnl1, "Kv. Bj\xF6rken");
  Put(p, kAnl2, "Hus 2");
  Put(p, kSignatur, "\xC5sa");
  Put(p, kDatum, "2001-02-03");
  Put(p, kRevDatum, "2002-03-04");
  Put(p, kTilluftsTempAllm, "17");
  Put(p, kInfiltrationTyp, "2");
  Put(p, kInfiltration, "0.5");
  Put(p, kInfiltrationFoD, "0.25");
  Put(p, kTextStorlek, "9");
  Put(p, kRadavst, "12");
  PutInt(p, kMaxUnderDim, 10);
  Put(p, kUteTemp, "-18");
  PutInt(p, kYearMedelTemp, 6);
  PutInt(p, kHeatTo, 15);
  const char* parts[3][7] = {{"Ytterv\xE4gg", "0.25", "3.5", "2.4", "20", "-18", "0"},
                             {"F\xF6nster", "1.3", "1.2", "1.2", "20", "-18", "10"},
                             {"Golv", "0.2", "4", "5", "20", "10", "0"}};
  for (int k = 1; k <= 3; ++k) {
    const Text f[7] = {Huvudyta(k), UVarde(k),  Bredd(k), Hojd(k),
                       TempInne(k), TempUte(k), Paslag(k)};
    for (int c = 0; c < 7; ++c) Put(p, f[c], parts[k - 1][c]);
  }
  Put(p, kTilloppTemp, "70");
  Put(p, kReturTemp, "40");
  Put(p, kRumsTemp, "21");
  PutInt(p, kTotalYta, 120);
  return p;
}

inline Bytes Rum(const std::string& name) {
  // A room record holds only a name, a flow of 10 and one room of its kind; everything else stays
  // zero.
  Bytes p(kPost, 0);
  Put(p, kRumsnamn, name);
  Put(p, kFlow, "10");
  PutInt(p, kAntalLikaRum, 1);
  return p;
}

inline void Write(const std::string& path, const std::vector<Bytes>& posts) {
  // The file is truncated and the records are written one after another. They land at n * kPost
  // only when each one has kPost bytes.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Bytes& p : posts)
    out.write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
}

// Writes the bytes as they are, so files whose size is no multiple of kPost, and empty files, can
// be made.
inline void WriteRaw(const std::string& path, const Bytes& bytes) { Write(path, {bytes}); }

inline Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as no bytes.
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace projekt_fil
