#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/errors.h"
#include "platform/text.h"
#include "platform/text_file.h"

// Lookups of unknown or empty names, duplicate definitions and bad format texts.
XML2STI_DECLARE_ERROR(EParameterError, EError);
// A definition that fails validation when it is added.
XML2STI_DECLARE_ERROR(EParameters, EError);

// One text per language: 0 Dutch, 1 English, then three further languages.
using TSL = std::array<std::string, 5>;

// A caption in Dutch and English; the further languages repeat the English text.
TSL MakeTSL(const std::string& dutch, const std::string& english);
// The same English text in every language.
TSL MakeTSL(const std::string& english);

// A caption as a definition keeps it: a view of a Dutch and an English text,
// the English standing for every further language too. A table's captions view
// its literals; one English text is not copied for every language.
struct TCaption {
  std::string_view Dutch;
  std::string_view English;

  constexpr TCaption() = default;
  constexpr TCaption(std::string_view dutch, std::string_view english)
      : Dutch(dutch), English(english) {}
  // NOLINTNEXTLINE(google-explicit-constructor): a table's English-only captions
  constexpr TCaption(std::string_view english) : Dutch(english), English(english) {}
  constexpr TCaption(const char* english) : TCaption(std::string_view(english)) {}
  constexpr std::string_view operator[](std::size_t language) const {
    return language == 0 ? Dutch : English;
  }
  static constexpr std::size_t Languages = std::tuple_size_v<TSL>;
};

// The extra information a definition may carry: the values of an enumeration,
// or the text information of a stress table name. A table's information is
// constant data of its own; a definition refers to it.
class TParameterSetInfoType;
class TParameterStringInfoType;

class TParameterInfo {
 public:
  constexpr TParameterInfo() = default;
  // Written out: GCC 12 takes no defaulted virtual destructor in a constant.
  constexpr virtual ~TParameterInfo() {}
  virtual const TParameterSetInfoType* AsSet() const { return nullptr; }
  virtual const TParameterStringInfoType* AsString() const { return nullptr; }
};

// One value of an enumeration: its external code (what the soil database stores
// and a user picks, starting at 1) and its name.
struct TParameterSetInfoTypeItem {
  std::int32_t Value = 0;
  TCaption Captions;
};

// The values of an enumeration in the order they are offered, viewed from a
// constant array.
class TParameterSetInfoType : public TParameterInfo {
 public:
  constexpr TParameterSetInfoType() = default;
  constexpr explicit TParameterSetInfoType(std::span<const TParameterSetInfoTypeItem> items)
      : Items(items) {}
  constexpr ~TParameterSetInfoType() override {}
  std::span<const TParameterSetInfoTypeItem> Items;

  const TParameterSetInfoType* AsSet() const override { return this; }
  int Count() const { return static_cast<int>(Items.size()); }
  // The position of the item with that external code, or -1.
  int IndexOfValue(std::int32_t value) const;
};

// The distribution values 1 None, 3 Normal, 4 Log normal.
inline constexpr TParameterSetInfoTypeItem kDistributionItems[] = {
    {1, {"Geen", "None"}}, {3, {"Normaal", "Normal"}}, {4, {"Log normaal", "Log normal"}}};
inline constexpr TParameterSetInfoType kDistributionSet{kDistributionItems};

// The text information of a stress table name; the text is a literal or
// otherwise outlives the information.
class TParameterStringInfoType : public TParameterInfo {
 public:
  constexpr explicit TParameterStringInfoType(std::string_view text) : Text(text) {}
  constexpr ~TParameterStringInfoType() override {}
  const TParameterStringInfoType* AsString() const override { return this; }
  std::string_view Text;
};

// The value kinds, in the order of their codes; the format letter decides.
enum class TParameterKind : int {
  Integer = 0,      // d
  Fixed = 1,        // f
  Exponent = 2,     // e
  General = 3,      // g
  Boolean = 4,      // b
  Text = 5,         // s
  Enumeration = 6,  // t
};

// A parsed format text [W][.D]L.
struct TParameterFormat {
  TParameterKind Kind = TParameterKind::Integer;
  int Width = 0;
  int Decimals = 0;
};

// A format text read: nothing when it holds an illegal character. Blanks
// count nowhere, other control characters only at either end. Made at compile
// time for the rows of the tables.
constexpr std::optional<TParameterFormat> FormatOf(std::string_view format) {
  // Widths and decimals beyond this are no format any definition could mean.
  constexpr int kMaxFormatNumber = 1000;
  constexpr std::string_view kLetters = "dfegbst";
  TParameterFormat result;
  bool inDecimals = false;
  bool done = false;
  for (char c : TrimmedView(format)) {
    if (c == ' ') continue;
    if (done) return std::nullopt;
    if (c >= '0' && c <= '9') {
      int& number = inDecimals ? result.Decimals : result.Width;
      number = number * 10 + (c - '0');
      if (number > kMaxFormatNumber) return std::nullopt;
    } else if (c == '.') {
      inDecimals = true;
    } else {
      const std::size_t letter = kLetters.find(c);
      if (letter == std::string_view::npos) return std::nullopt;
      result.Kind = static_cast<TParameterKind>(letter);
      done = true;
    }
  }
  return result;
}

// One parameter definition. Bounds and default are texts with '.' as decimal
// separator; they may be empty. A definition only views its texts and its
// information: a table's rows are constant data the registry refers to, and
// the registry keeps the texts of definitions added one by one.
struct TParameterData {
  std::string_view Name;
  std::string_view Minimum;
  std::string_view Maximum;
  std::string_view Default;
  std::string_view Format;
  // Format read once when the definition is made.
  std::optional<TParameterFormat> ParsedFormat;
  bool HasCaptions = false;
  TCaption Label;
  TCaption Unit;
  TCaption Hint;
  std::string_view LabelKey;
  std::string_view UnitKey;
  std::string_view HintKey;
  std::uint8_t Flag = 0;
  const TParameterInfo* SetInfo = nullptr;  // none for most definitions
};

// A value handed to NameValueText: its type must fit the parameter's kind.
// Reals and 32-bit integers serve numeric kinds, 8-bit integers enumerations
// (ordinals), booleans kind b and texts kind s.
class TParameterValue {
 public:
  enum class TType { Real, Integer, Byte, Boolean, Text };

  TParameterValue(double value) : type_(TType::Real), real_(value) {}
  TParameterValue(std::int32_t value) : type_(TType::Integer), integer_(value) {}
  TParameterValue(std::uint8_t value) : type_(TType::Byte), integer_(value) {}
  TParameterValue(std::int8_t value) : type_(TType::Byte), integer_(value) {}
  TParameterValue(bool value) : type_(TType::Boolean), integer_(value ? 1 : 0) {}
  TParameterValue(std::string value) : type_(TType::Text), text_(std::move(value)) {}
  TParameterValue(const char* value) : type_(TType::Text), text_(value) {}

  TType Type() const { return type_; }
  double AsReal() const { return type_ == TType::Real ? real_ : static_cast<double>(integer_); }
  std::int32_t AsInteger() const { return integer_; }
  bool AsBoolean() const { return integer_ != 0; }
  const std::string& AsText() const { return text_; }

 private:
  TType type_;
  double real_ = 0.0;
  std::int32_t integer_ = 0;
  std::string text_;
};

// A registry of named parameters: for each name its bounds, default, display
// format, captions and, for enumerations, the values offered. Names compare
// exactly (letter case counts). Registries are filled once at start-up. A
// definition added one by one is validated as it is added; the rows of a
// table are taken as they stand (a test validates every table's rows, see
// ValidateEach), so that filling a registry costs only the references.
class TDParameters {
 public:
  TDParameters();
  virtual ~TDParameters() = default;
  TDParameters(const TDParameters&) = delete;
  TDParameters& operator=(const TDParameters&) = delete;

  int Count() const { return static_cast<int>(parameters_.size()); }
  int Capacity() const { return capacity_; }
  bool KeepAmpersand() const { return keepAmpersand_; }
  // The definition at index (0-based), in the order they were added.
  const TParameterData& Parameter(int index) const;

  virtual std::string GetMinimumText(std::string_view name) const;
  virtual std::string GetMaximumText(std::string_view name) const;
  // The label, "N??" + name + "??" when the definition has no captions.
  virtual std::string GetCaption(std::string_view name, int language) const;
  // Kind f checks bounds and precision, kind t checks the set information.
  virtual void Validate(std::string_view name) const;
  virtual void ValidateNumber(std::string_view name) const;
  virtual void ValidateSet(std::string_view name) const;
  // Validates every definition in order; the first that fails throws.
  void ValidateEach() const;
  // Removes every definition.
  virtual void Clear();
  virtual int GetMinimumInt(std::string_view name) const;
  virtual int GetMaximumInt(std::string_view name) const;
  virtual double GetMinimumFloat(std::string_view name) const;
  virtual double GetMaximumFloat(std::string_view name) const;
  // A row's own default, as the getters below read it by name.
  static int DefaultIntOf(const TParameterData& row);
  static double DefaultFloatOf(const TParameterData& row);
  virtual int GetDefaultInt(std::string_view name) const;
  virtual double GetDefaultFloat(std::string_view name) const;
  virtual std::string GetDefaultText(std::string_view name) const;
  virtual bool GetDefaultBool(std::string_view name) const;
  virtual int GetWidth(std::string_view name) const;
  // The room a value takes: W + D + 1 for kind f, W + D + 3 for kind e, else W.
  virtual int GetDisplayLength(std::string_view name) const;
  virtual int GetDecimals(std::string_view name) const;
  virtual std::string GetFormat(std::string_view name) const;
  // The value as text by the format. The converter never uses the machine's
  // locale, so both forms write '.' as decimal separator.
  virtual std::string FormatValue(std::string_view name, double value) const;
  virtual std::string FormatValueDot(std::string_view name, double value) const;
  virtual std::string GetCaptionClean(std::string_view name, int language) const;
  virtual std::string GetCaptionPlain(std::string_view name, int language) const;
  virtual std::string GetHint(std::string_view name, int language) const;
  // The enumeration values or stress table text information; none otherwise.
  virtual const TParameterInfo* GetSetInfo(std::string_view name) const;
  virtual std::uint8_t GetFlag(std::string_view name) const;
  virtual void SetFlag(std::string_view name, std::uint8_t value);
  // The line text name=value, the value written as the parameter's kind asks.
  virtual std::string NameValueText(std::string_view name, const TParameterValue& value) const;
  // The same line written into f.
  virtual void WriteNameValue(TTextFile& f, std::string_view name,
                              const TParameterValue& value) const;
  // The same for a definition already at hand (one of this registry's).
  static void WriteDefinitionValue(TTextFile& f, const TParameterData& data,
                                   const TParameterValue& value);

  // Makes room for that many more definitions.
  void Reserve(int more);
  // The index of the definition with exactly that name, or -1.
  int FindParameter(std::string_view name) const;
  // The definition with exactly that name, or none.
  const TParameterData* FindDefinition(std::string_view name) const;
  void AddParameter(const std::string& name, const std::string& minimum, const std::string& maximum,
                    const std::string& defaultValue, const std::string& format, std::uint8_t flag,
                    std::unique_ptr<const TParameterInfo> setInfo);
  void AddNumber(const std::string& name, const std::string& minimum, const std::string& maximum,
                 const std::string& defaultValue, const std::string& format);
  void AddPlain(const std::string& name, const std::string& defaultValue,
                const std::string& format);
  void AddSet(const std::string& name, const std::string& defaultValue, const std::string& format,
              std::unique_ptr<const TParameterInfo> setInfo);
  // Adds the rows of a table in order, referring to them without copying or
  // validating them: they must outlive the registry (constant data does). A
  // name already present is refused ("Parameter already exists") and nothing
  // of the table stays.
  void AddRows(std::span<const TParameterData> rows);
  // The same for a table whose rows lie inside larger entries.
  void AddRows(std::span<const TParameterData* const> rows);
  // The same into an empty registry, with the rows' places in name order
  // worked out beforehand (at compile time), so nothing is sorted here.
  void AddRows(std::span<const TParameterData* const> rows,
               std::span<const std::uint16_t> placesByName);
  // An enumeration "t" with the distribution set; defaults are "3" or "2".
  void AddDistribution(const std::string& name, const std::string& defaultValue);
  TParameterKind GetKind(std::string_view name) const;
  // Parses [W][.D]L, blanks ignored; "Illegal character in FormatString" on
  // anything else.
  static TParameterFormat ParseFormat(std::string_view format);
  // A definition's format, read when it was made where it could be.
  static TParameterFormat RowFormat(const TParameterData& data);
  // One line: FormatValueDot(name, value) + " = " + name.
  void WriteValueLine(TTextFile& f, std::string_view name, double value) const;
  void SetCaptions(std::string_view name, const TSL& label, const TSL& unit, const TSL& hint);
  void SetLabel(std::string_view name, const TSL& label);
  void SetCaptionKeys(std::string_view name, const std::string& labelKey,
                      const std::string& unitKey, const std::string& hintKey);

 protected:
  // The definition with that name; "Parameter name '...' not found" otherwise.
  const TParameterData& Definition(std::string_view name) const;
  // The same after trimming the name; an empty name is an assertion failure.
  const TParameterData& TrimmedDefinition(std::string_view name) const;
  // The definition to change, made the registry's own first when it is a
  // table's row.
  TParameterData& ChangedDefinition(std::string_view name);

 private:
  // A name and its definition's position, ordered by name for the lookup.
  struct TPosition {
    std::string_view Name;
    int Index;
  };

  void ClearDefinitions();
  template <class TRows>
  void AddEach(const TRows& rows);
  // Appends one definition and its place in the lookup; a name already
  // present is refused.
  void Append(const TParameterData* data);
  // A copy of text the registry keeps for as long as it lives.
  std::string_view Keep(std::string_view text);
  TCaption Keep(const TSL& caption);
  static std::string FormatNumber(const TParameterFormat& format, double value);
  static void WriteValue(std::string& line, const TParameterData& data,
                         const TParameterValue& value);

  std::vector<const TParameterData*> parameters_;
  // Sorted by name: every soil made and every value read or written looks
  // names up, so a search through all definitions would make reading many
  // soils slow; a sorted array of views costs a table nothing to fill.
  std::vector<TPosition> positions_;
  // What definitions added one by one or changed own: node lists, so that
  // nothing moves while views refer to it, and empty ones allocate nothing.
  std::forward_list<TParameterData> ownDefinitions_;
  std::forward_list<std::string> ownTexts_;
  std::forward_list<std::unique_ptr<const TParameterInfo>> ownInfos_;
  int capacity_ = 0;
  bool keepAmpersand_ = true;
};

// "Parameter name 'x' not found", a single quote inside the name doubled.
std::string ParameterNotFoundMessage(std::string_view name);
