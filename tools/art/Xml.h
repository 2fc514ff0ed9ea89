#pragma once

#include "art/Files.h"

#include <libxml/tree.h>

#include <memory>
#include <optional>

/// The little that the drawings need of libxml2, in C++ terms.
namespace art::xml {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Document read(const Path& file);
Document copy(const Document& document);
std::string text(const Document& document);
xmlNode* root(const Document& document);

/// The element and all those inside it, in the order of the file.
std::vector<xmlNode*> elements(xmlNode* top);
bool is(const xmlNode* element, std::string_view name);
void rename(xmlNode* element, const std::string& name);

std::optional<std::string> attribute(const xmlNode* element, const std::string& name);
void setAttribute(xmlNode* element, const std::string& name, const std::string& value);
void removeAttribute(xmlNode* element, const std::string& name);

/// The text in an element or an attribute.
std::string content(const xmlNode* node);
void setContent(xmlNode* node, const std::string& text);

} // namespace art::xml
