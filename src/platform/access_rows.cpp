// The values of a table's rows as read, kept compactly.
#include "platform/access_rows.h"

// Only the union member that matches the cell's kind is read, and a text is copied out of the
// shared buffer.
TAccessValue TAccessRows::Value(const TCell& cell) const {
  TAccessValue value;
  value.Kind = cell.Kind;
  if (cell.Kind == TKind::Integer) value.Integer = cell.Integer;
  if (cell.Kind == TKind::Real) value.Real = cell.Real;
  if (cell.Kind == TKind::Text) value.Text = Text(cell);
  return value;
}

void TAccessRows::AddReal(double value) {
  TCell cell{TKind::Real, 0, {0}};
  cell.Real = value;
  Add(cell);
}

void TAccessRows::AddText(std::string_view text) {
  TCell cell{TKind::Text, static_cast<std::uint32_t>(text.size()), {0}};
  // An offset rather than a pointer, because texts_ may reallocate as it grows: with 5 bytes
  // already held, this text starts at 5.
  cell.TextAt = texts_.size();
  texts_ += text;
  Add(cell);
}
