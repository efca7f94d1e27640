// `RadiatorPost`, a record of a radiator catalogue file (".krm", one file per make, written
// by the sibling catalogue program): record 0 is the catalogue's header, records 1 and on
// its radiators. 266 bytes, little-endian; numbers are texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace project {

class RadiatorPost {
 public:
  static constexpr std::size_t kSize = 266;

  // Every byte zero.
  RadiatorPost();
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit RadiatorPost(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }
  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }

  // Header: the catalogue's format version, its temperatures and two information lines.
  std::int16_t Version() const;
  void SetVersion(std::int16_t value);
  std::string Tillopp() const;
  void SetTillopp(std::string_view text);
  std::string Retur() const;
  void SetRetur(std::string_view text);
  std::string Rum() const;
  void SetRum(std::string_view text);
  std::string Info1() const;
  void SetInfo1(std::string_view text);
  std::string Info2() const;
  void SetInfo2(std::string_view text);

  // Radiators. Texts are UTF-8 here, Windows-1252 in the record, cut to their capacity.
  std::string Beteckning() const;
  void SetBeteckning(std::string_view text);
  std::string Hojd() const;
  void SetHojd(std::string_view text);
  std::string Bredd() const;
  void SetBredd(std::string_view text);
  std::string MaxEffekt() const;
  void SetMaxEffekt(std::string_view text);
  std::string Vattenvolym() const;
  void SetVattenvolym(std::string_view text);
  std::string NFaktor() const;
  void SetNFaktor(std::string_view text);

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace project
