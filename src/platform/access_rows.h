#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One value of a row: NULL, a whole number (byte, integer, long integer), a real
// (single, double, currency, date as days since 30-12-1899), a text (UTF-8), or
// a value of another type that this client does not interpret.
struct TAccessValue {
  enum class TKind { Null, Integer, Real, Text, Other };
  TKind Kind = TKind::Null;
  std::int64_t Integer = 0;
  double Real = 0.0;
  std::string Text;
};

// The values of some columns of a table's rows, in the order read. A number
// is kept in place and a text as its place in one buffer all texts share, in
// blocks that never move: thousands of rows cost a few fresh memory pages,
// no allocation per value, and no copy while they grow.
class TAccessRows {
 public:
  using TKind = TAccessValue::TKind;
  // A value as kept (16 bytes).
  struct TCell {
    TKind Kind = TKind::Null;
    std::uint32_t TextSize = 0;
    union {
      std::int64_t Integer = 0;
      double Real;
      std::size_t TextAt;
    };
  };

  explicit TAccessRows(std::size_t width = 0) : width_(width) {}

  // Values per row.
  std::size_t Width() const { return width_; }
  std::size_t RowCount() const { return rowCount_; }
  const TCell& Cell(std::size_t row, std::size_t column) const {
    const std::size_t at = row * width_ + column;
    return chunks_[at / kChunkCells][at % kChunkCells];
  }
  // The text of a text cell; empty for any other.
  std::string_view Text(const TCell& cell) const {
    if (cell.Kind != TKind::Text) return {};
    return {texts_.data() + cell.TextAt, cell.TextSize};
  }
  TAccessValue Value(const TCell& cell) const;

  // A row is added value by value, its columns in order, and ended.
  void AddNull() { Add(TCell{}); }
  void AddOther() { Add(TCell{TKind::Other, 0, {0}}); }
  void AddWhole(std::int64_t value) { Add(TCell{TKind::Integer, 0, {value}}); }
  void AddReal(double value);
  void AddText(std::string_view text);
  void EndRow() { ++rowCount_; }

 private:
  // Cells are kept in chunks of 16 KB: few allocations for a large table,
  // and a chunk's pages are touched only as far as it is filled.
  static constexpr std::size_t kChunkCells = 1024;
  void Add(const TCell& cell) {
    if (cellCount_ % kChunkCells == 0) chunks_.emplace_back(new TCell[kChunkCells]);
    chunks_.back()[cellCount_ % kChunkCells] = cell;
    ++cellCount_;
  }

  std::size_t width_;
  std::size_t rowCount_ = 0;
  std::vector<std::unique_ptr<TCell[]>> chunks_;
  std::size_t cellCount_ = 0;
  std::string texts_;
};
