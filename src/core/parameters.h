#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/errors.h"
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

// The extra information a definition may carry: the values of an enumeration,
// or the text information of a stress table name.
class TParameterSetInfoType;
class TParameterStringInfoType;

class TParameterInfo {
 public:
  virtual ~TParameterInfo() = default;
  virtual const TParameterSetInfoType* AsSet() const { return nullptr; }
  virtual const TParameterStringInfoType* AsString() const { return nullptr; }
};

// One value of an enumeration: its external code (what the soil database stores
// and a user picks, starting at 1) and its name.
struct TParameterSetInfoTypeItem {
  std::int32_t Value = 0;
  TSL Captions;
};

// The values of an enumeration in the order they are offered.
class TParameterSetInfoType : public TParameterInfo {
 public:
  std::vector<TParameterSetInfoTypeItem> Items;

  const TParameterSetInfoType* AsSet() const override { return this; }
  void Add(std::int32_t value, const TSL& captions) { Items.push_back({value, captions}); }
  int Count() const { return static_cast<int>(Items.size()); }
  // The position of the item with that external code, or -1.
  int IndexOfValue(std::int32_t value) const;
};

class TParameterStringInfoType : public TParameterInfo {
 public:
  explicit TParameterStringInfoType(std::string text) : Text(std::move(text)) {}
  const TParameterStringInfoType* AsString() const override { return this; }
  std::string Text;
};

// One parameter definition. Bounds and default are texts with '.' as decimal
// separator; they may be empty.
struct TParameterData {
  std::string Name;
  std::string Minimum;
  std::string Maximum;
  std::string Default;
  std::string Format;
  bool HasCaptions = false;
  TSL Label;
  TSL Unit;
  TSL Hint;
  std::string LabelKey;
  std::string UnitKey;
  std::string HintKey;
  std::uint8_t Flag = 0;
  std::unique_ptr<const TParameterInfo> SetInfo;  // none for most definitions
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
// exactly (letter case counts). Registries are filled once at start-up; every
// definition is validated as it is added, so a wrong definition stops start-up.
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

  virtual std::string GetMinimumText(const std::string& name) const;
  virtual std::string GetMaximumText(const std::string& name) const;
  // The label, "N??" + name + "??" when the definition has no captions.
  virtual std::string GetCaption(const std::string& name, int language) const;
  // Kind f checks bounds and precision, kind t checks the set information.
  virtual void Validate(const std::string& name) const;
  virtual void ValidateNumber(const std::string& name) const;
  virtual void ValidateSet(const std::string& name) const;
  // Removes every definition.
  virtual void Clear();
  virtual int GetMinimumInt(const std::string& name) const;
  virtual int GetMaximumInt(const std::string& name) const;
  virtual double GetMinimumFloat(const std::string& name) const;
  virtual double GetMaximumFloat(const std::string& name) const;
  virtual int GetDefaultInt(const std::string& name) const;
  virtual double GetDefaultFloat(const std::string& name) const;
  virtual std::string GetDefaultText(const std::string& name) const;
  virtual bool GetDefaultBool(const std::string& name) const;
  virtual int GetWidth(const std::string& name) const;
  // The room a value takes: W + D + 1 for kind f, W + D + 3 for kind e, else W.
  virtual int GetDisplayLength(const std::string& name) const;
  virtual int GetDecimals(const std::string& name) const;
  virtual std::string GetFormat(const std::string& name) const;
  // The value as text by the format. The converter never uses the machine's
  // locale, so both forms write '.' as decimal separator.
  virtual std::string FormatValue(const std::string& name, double value) const;
  virtual std::string FormatValueDot(const std::string& name, double value) const;
  virtual std::string GetCaptionClean(const std::string& name, int language) const;
  virtual std::string GetCaptionPlain(const std::string& name, int language) const;
  virtual std::string GetHint(const std::string& name, int language) const;
  // The enumeration values or stress table text information; none otherwise.
  virtual const TParameterInfo* GetSetInfo(const std::string& name) const;
  virtual std::uint8_t GetFlag(const std::string& name) const;
  virtual void SetFlag(const std::string& name, std::uint8_t value);
  // The line text name=value, the value written as the parameter's kind asks.
  virtual std::string NameValueText(const std::string& name, const TParameterValue& value) const;
  virtual void WriteNameValue(TTextFile& f, const std::string& name,
                              const TParameterValue& value) const;

  // Makes room for that many more definitions, so a registry filled from a
  // table of rows does not move its definitions while it grows.
  void Reserve(int more);
  // The index of the definition with exactly that name, or -1.
  int FindParameter(const std::string& name) const;
  void AddParameter(const std::string& name, const std::string& minimum, const std::string& maximum,
                    const std::string& defaultValue, const std::string& format, std::uint8_t flag,
                    std::unique_ptr<const TParameterInfo> setInfo);
  void AddNumber(const std::string& name, const std::string& minimum, const std::string& maximum,
                 const std::string& defaultValue, const std::string& format);
  void AddPlain(const std::string& name, const std::string& defaultValue,
                const std::string& format);
  void AddSet(const std::string& name, const std::string& defaultValue, const std::string& format,
              std::unique_ptr<const TParameterInfo> setInfo);
  // Fills the set with 1 None, 3 Normal, 4 Log normal.
  static void MakeDistributionSet(TParameterSetInfoType& setInfo);
  // An enumeration "t" with the distribution set; defaults are "3" or "2".
  void AddDistribution(const std::string& name, const std::string& defaultValue);
  TParameterKind GetKind(const std::string& name) const;
  // Parses [W][.D]L, blanks ignored; "Illegal character in FormatString" on
  // anything else.
  static TParameterFormat ParseFormat(std::string_view format);
  // One line: FormatValueDot(name, value) + " = " + name.
  void WriteValueLine(TTextFile& f, const std::string& name, double value) const;
  void SetCaptions(const std::string& name, const TSL& label, const TSL& unit, const TSL& hint);
  void SetLabel(const std::string& name, const TSL& label);
  void SetCaptionKeys(const std::string& name, const std::string& labelKey,
                      const std::string& unitKey, const std::string& hintKey);

 protected:
  // The definition with that name; "Parameter name '...' not found" otherwise.
  const TParameterData& Definition(const std::string& name) const;
  // The same after trimming the name; an empty name is an assertion failure.
  TParameterData& TrimmedDefinition(const std::string& name);
  const TParameterData& TrimmedDefinition(const std::string& name) const;

 private:
  void ClearDefinitions();
  std::string FormatNumber(const std::string& name, double value) const;

  std::vector<TParameterData> parameters_;
  // Position of each definition by name: every soil made and every value read
  // or written looks names up, so a search through all definitions would make
  // reading many soils slow.
  std::unordered_map<std::string, int> positions_;
  int capacity_ = 0;
  bool keepAmpersand_ = true;
};

// "Parameter name 'x' not found", a single quote inside the name doubled.
std::string ParameterNotFoundMessage(const std::string& name);
