#pragma once

#include <string>

#include "input/serializer_xml_base.h"

// Small input documents for the tests, built in code. Without namespace
// declarations on the root every vocabulary uses the "tns:" prefix.

inline const std::string kFileIdentification =
    "<tns:FileIdentification Application=\"Brevo\" Version=\"2.1\" Company=\"Calvorn\" "
    "Created=\"2008-05-01\"/>";

// A document with the given elements after the file identification.
inline std::string Document(const std::string& body, const std::string& rootAttributes = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tns:BrevoRolvaDoc" +
         (rootAttributes.empty() ? "" : " " + rootAttributes) + ">" + kFileIdentification + body +
         "</tns:BrevoRolvaDoc>";
}

// A main input element with its two required attributes and the given children.
inline std::string Input(
    const std::string& children,
    const std::string& attributes = "SoilDBName=\"soils.mdb\" RolvaFileName=\"out.sti\"") {
  return "<tns:BrevoRolvaInput " + attributes + ">" + children + "</tns:BrevoRolvaInput>";
}

inline std::string Declaration(const std::string& prefix, const std::string& path) {
  return "xmlns:" + prefix + "=\"" + NamespaceURIFor(path) + "\"";
}
