/*
 * Keeps sets of external water data (a phreatic line number, a level, and one pair of top and
 * bottom PL line numbers per geometry layer) and the list that holds them, and writes and reads
 * them as text. Each item points at a geometry it does not own. The list hands its geometry to the
 * items it adds, and to every item in SetGeometry. Writing copies each item, synchronises the copy
 * with the geometry and writes the copies, so the list in memory keeps its own entries. Reading
 * takes the list's settings, then an optional norm line, then replaces the items through the base
 * list reader.
 */
#include "stability/external_water_levels.h"

#include "geometry/geometry.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "stability/section_reader.h"

TSTStochasticWater::TSTStochasticWater() {
  Name = "Water data (1)";
}

void TSTStochasticWater::Assign(const TDObject& source) {
  // The base part is always copied. The water fields are copied only when the source is a
  // TSTStochasticWater; Geometry is copied as a pointer, so both objects share one geometry.
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TSTStochasticWater*>(&source);
  if (other == nullptr) return;
  PhreaticLine = other->PhreaticLine;
  Level = other->Level;
  PLLines = other->PLLines;
  Geometry = other->Geometry;
}

void TSTStochasticWater::SynchroniseWithGeometry() {
  Check(Geometry != nullptr, "FGeometry has not been initialized!");
  const int layers = Geometry->LayerCount();
  while (static_cast<int>(PLLines.size()) > layers) PLLines.pop_back();
  // Layers are numbered from 1, and the loop starts after the last kept entry, so existing entries
  // keep their values and only new layers take PL lines from the boundaries. With 3 entries and 5
  // layers, layers 4 and 5 are appended; with 6 entries and 5 layers, the sixth is dropped and
  // nothing is appended.
  for (int layer = static_cast<int>(PLLines.size()) + 1; layer <= layers; ++layer) {
    const auto* boundary = Geometry->BoundaryAt(layer);
    Check(boundary != nullptr, [&] { return "Index too large: " + std::to_string(layer); });
    PLLines.push_back({boundary->PLLineAtTop, boundary->PLLineAtBottom});
  }
}

void TSTStochasticWater::WriteToText(TTextFile& f, int fileVersion) const {
  TDObject::WriteToText(f, fileVersion);
  f.WriteLn(" " + FormatInt(PhreaticLine, 5) + " = Phreatic line  ");
  f.WriteLn(" " + FormatFixed(Level, 5, 2) + " = Level ");
  f.WriteLn(" Piezo lines ");
  // The entry count comes before the entries, so the reader knows how many lines follow.
  f.WriteLn(FormatInt(static_cast<std::int64_t>(PLLines.size()), 4) + " - Number of layers ");
  for (const auto& entry : PLLines)
    f.WriteLn("    " + FormatInt(entry.PLTop, 4) + "  " + "    " + FormatInt(entry.PLBottom, 4) +
              " = Pl-top and pl-bottom ");
}

TSTStochasticWaterList::TSTStochasticWaterList() {
  // A new list therefore holds one item, made through the overriding AddItem so that it gets the
  // list's geometry.
  AddItem(-1);
}

TSTStochasticWater* TSTStochasticWaterList::AddItem(int sourceIndex) {
  TSTStochasticWater* item = TDListOf<TSTStochasticWater>::AddItem(sourceIndex);
  // An added item takes the list's geometry, so it can be synchronised without a separate
  // SetGeometry call.
  item->Geometry = geometry_;
  return item;
}

void TSTStochasticWaterList::SetGeometry(TDGeometry* geometry) {
  geometry_ = geometry;
  // Empty slots are skipped; the list keeps the geometry for items added later.
  for (int i = 0; i < Count(); ++i)
    if (Items(i) != nullptr) Items(i)->Geometry = geometry;
}

void TSTStochasticWaterList::WriteContent(TTextFile& f, int fileVersion) const {
  f.WriteLn(IsWaterDataUsed ? " " + FormatInt(1, 5) + "      = Water data used "
                            : " " + FormatInt(0, 5) + "      = No water data used ");
  f.WriteLn(" " + FormatFixed(DesignLevel, 5, 2) + "      = Design level ");
  f.WriteLn(" " + FormatFixed(DecimateHeight, 5, 2) + "      = Decimate height ");
  // Norm 0..3 is written as 1..4. Any other value writes no norm line, and ReadContent, finding no
  // "norm" line, then leaves Norm as it was.
  switch (Norm) {
    case 0:
      f.WriteLn(" " + std::string("   1     norm = 1/10000 "));
      break;
    case 1:
      f.WriteLn(" " + std::string("   2     norm = 1/4000  "));
      break;
    case 2:
      f.WriteLn(" " + std::string("   3     norm = 1/2000  "));
      break;
    case 3:
      f.WriteLn(" " + std::string("   4     norm = 1/1250  "));
      break;
    default:
      break;
  }
  // Every item is synchronised before the first is written, so that a failing
  // one leaves no part of the list behind.
  TSTStochasticWaterList synchronised;
  // The scratch list's constructor added a default item; removing it keeps positions equal to this
  // list's.
  synchronised.Delete(0);  // the default item
  for (int i = 0; i < Count(); ++i) {
    if (Items(i) == nullptr) {
      // An empty slot stays empty, so item positions match the source list.
      synchronised.Add(nullptr);
      continue;
    }
    auto item = std::make_unique<TSTStochasticWater>();
    // Assign copies the Geometry pointer too, so the copy synchronises against the same geometry.
    item->Assign(*Items(i));
    item->SynchroniseWithGeometry();
    synchronised.Add(std::move(item));
  }
  synchronised.WriteToText(f, fileVersion);
}

void TSTStochasticWater::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  TSectionReader r(f);
  // The name line as the object base reads it, but never a keyword line.
  SetName(Trim(r.Line()));
  PhreaticLine = r.Integer();
  r.EndLine();
  Level = r.Real();
  r.EndLine();
  // The " Piezo lines " heading line is skipped unread.
  r.Line();  // " Piezo lines "
  const int count = r.Integer();
  r.EndLine();
  PLLines.clear();
  // Each entry takes a line of its own, so the count cannot outrun the file.
  for (int i = 0; i < count; ++i) {
    TSTPLLine entry;
    entry.PLTop = r.Integer();
    entry.PLBottom = r.Integer();
    r.EndLine();
    // Entries past TDGeometry::MaxBoundaries are still read, so the reader ends on the right line,
    // but they are dropped.
    if (static_cast<int>(PLLines.size()) < TDGeometry::MaxBoundaries) PLLines.push_back(entry);
  }
}

void TSTStochasticWaterList::ReadContent(TTextFile& f, int fileVersion) {
  TSectionReader r(f);
  IsWaterDataUsed = r.Flag();
  r.EndLine();
  DesignLevel = r.Real();
  r.EndLine();
  DecimateHeight = r.Real();
  r.EndLine();
  // The norm has a line only for the four norms there are.
  if (!f.Eof() && FindText(f.PeekLine(), "norm") != std::string::npos) {
    const int norm = r.Integer();
    r.EndLine();
    if (norm >= 1 && norm <= 4) Norm = static_cast<std::uint8_t>(norm - 1);
  }
  while (Count() > 0) Delete(Count() - 1);
  TDList::ReadFromText(f, fileVersion);
}
