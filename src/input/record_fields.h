#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "input/brevo_rolva_types.h"
#include "input/serializer_xml_base.h"

// A field of a record bound to its XML descriptor: the name, kind, presence
// and default, and the record's member it fills. Reading, writing and the
// defaults of a record all follow from one list of these.
template <class R>
struct TRecordField {
  TXMLSerializerField Field;
  // Stores a value read for the field into the record.
  std::function<void(R&, const TXMLValue&)> Store;
  // The record's value in the field's kind, for writing.
  std::function<TXMLValue(const R&)> Value;
  // A float field's member, read straight into it.
  double R::*Float = nullptr;
};

template <class R>
using TRecordFields = std::vector<TRecordField<R>>;

// Whether a document must carry an attribute.
enum class TPresence : std::uint8_t { Required, Optional };

namespace record_fields {

template <class R>
TRecordField<R> Attribute(const std::string& name, TXMLFieldType kind, TPresence presence,
                          const TXMLValue& defaultValue,
                          std::function<void(R&, const TXMLValue&)> store,
                          std::function<TXMLValue(const R&)> value) {
  TRecordField<R> field{{}, std::move(store), std::move(value)};
  TDSerializerXMLBase::AddField(field.Field, name, kind, true, presence == TPresence::Required,
                                defaultValue);
  return field;
}

}  // namespace record_fields

// A container element: only its name matters.
inline TXMLSerializerField ContainerField(const std::string& name) {
  TXMLSerializerField field;
  TDSerializerXMLBase::AddField(field, name, xftString, false, false);
  return field;
}

template <class R>
TRecordField<R> FloatField(const std::string& name, double R::*member, TPresence presence,
                           double defaultValue = 0.0) {
  TRecordField<R> field = record_fields::Attribute<R>(
      name, xftFloat, presence, defaultValue,
      [member](R& r, const TXMLValue& v) { r.*member = XMLValueFloat(v); },
      [member](const R& r) { return TXMLValue(r.*member); });
  field.Float = member;
  return field;
}

template <class R>
TRecordField<R> IntegerField(const std::string& name, std::int32_t R::*member, TPresence presence,
                             std::int32_t defaultValue = 0) {
  return record_fields::Attribute<R>(
      name, xftInteger, presence, defaultValue,
      [member](R& r, const TXMLValue& v) { r.*member = XMLValueInteger(v); },
      [member](const R& r) { return TXMLValue(r.*member); });
}

template <class R>
TRecordField<R> BooleanField(const std::string& name, bool R::*member, TPresence presence,
                             bool defaultValue = false) {
  return record_fields::Attribute<R>(
      name, xftBoolean, presence, defaultValue,
      [member](R& r, const TXMLValue& v) { r.*member = XMLValueBoolean(v); },
      [member](const R& r) { return TXMLValue(r.*member); });
}

template <class R>
TRecordField<R> StringField(const std::string& name, std::string R::*member, TPresence presence) {
  return record_fields::Attribute<R>(
      name, xftString, presence, {},
      [member](R& r, const TXMLValue& v) { r.*member = XMLValueText(v); },
      [member](const R& r) { return TXMLValue(r.*member); });
}

// An enumeration written as its text; a text the enumeration does not know
// (or none) reads as the fallback.
template <class R, class E>
TRecordField<R> EnumField(const std::string& name, E R::*member, TPresence presence, E fallback) {
  return record_fields::Attribute<R>(
      name, xftString, presence, {},
      [member, fallback](R& r, const TXMLValue& v) {
        r.*member = EnumFromText(XMLValueText(v), fallback);
      },
      [member](const R& r) { return TXMLValue(EnumToText(r.*member)); });
}

// Reads every field in order: the first required field that is missing ends
// the read with the serializer's message.
template <class R>
void ReadFields(TDSerializerXMLBase& serializer, TXmlNode node, const TRecordFields<R>& fields,
                R& record) {
  for (const TRecordField<R>& field : fields) {
    if (field.Float != nullptr)
      record.*field.Float = serializer.ReadFloat(node, field.Field);
    else
      field.Store(record, serializer.ReadField(node, field.Field));
  }
}

template <class R>
void WriteFields(TDSerializerXMLBase& serializer, TXmlNode node, const TRecordFields<R>& fields,
                 const R& record) {
  for (const TRecordField<R>& field : fields)
    serializer.WriteField(node, field.Field, field.Value(record));
}

// A point of a line: the surface line, a PL line or a boundary of a 2D geometry.
inline const TRecordFields<TSurfacePoint>& PointFields() {
  static const TRecordFields<TSurfacePoint> fields{
      FloatField("XCoord", &TSurfacePoint::X, TPresence::Required),
      FloatField("YCoord", &TSurfacePoint::Y, TPresence::Required),
  };
  return fields;
}
