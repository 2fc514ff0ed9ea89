/*
 * Wraps the calls to libxml2 so that callers deal in C++ strings and an owning document pointer.
 * `read` turns parse errors into exceptions that name the file and line, and texts that the
 * library allocates pass through `take`, which copies and frees them. Node pointers still belong
 * to their document and last no longer than it does.
 */
#include "art/Xml.h"

#include <fmt/core.h>
#include <libxml/parser.h>

namespace art::xml {
namespace {

const xmlChar* chars(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

/// Frees a text that libxml2 has handed over.
std::string take(xmlChar* owned) {
    std::string text = owned ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

void collect(xmlNode* element, std::vector<xmlNode*>& found) {
    found.push_back(element);
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        collect(child, found);
}

} // namespace

Document read(const Path& file) {
    // libxml2 wants its set-up done before threads use it. A local static runs once, even when
    // several threads arrive together.
    [[maybe_unused]] static const bool readyForThreads = (xmlInitParser(), true);
    const std::string bytes = readFile(file);
    // The last error outlives the call that caused it, and an old one would otherwise be blamed on
    // this file.
    xmlResetLastError();
    Document document(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (const xmlError* error = xmlGetLastError(); error && error->level >= XML_ERR_ERROR) {
        const std::string_view message = error->message;
        throw SourceError(file, fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
    }
    if (!document)
        throw SourceError(file, "is empty");
    return document;
}

Document copy(const Document& document) {
    return {xmlCopyDoc(document.get(), 1), xmlFreeDoc};
}

std::string text(const Document& document) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &bytes, &size, "UTF-8");
    return take(bytes);
}

xmlNode* root(const Document& document) {
    return xmlDocGetRootElement(document.get());
}

std::vector<xmlNode*> elements(xmlNode* top) {
    std::vector<xmlNode*> found;
    collect(top, found);
    return found;
}

// Compares the name without its namespace prefix, so "href" also fits xlink:href.
bool is(const xmlNode* element, std::string_view name) {
    return element->name && reinterpret_cast<const char*>(element->name) == name;
}

void rename(xmlNode* element, const std::string& name) {
    xmlNodeSetName(element, chars(name));
}

std::optional<std::string> attribute(const xmlNode* element, const std::string& name) {
    xmlChar* value = xmlGetProp(element, chars(name));
    // An attribute that is there but empty gives "", not nothing.
    return value ? std::optional(take(value)) : std::nullopt;
}

void setAttribute(xmlNode* element, const std::string& name, const std::string& value) {
    xmlSetProp(element, chars(name), chars(value));
}

void removeAttribute(xmlNode* element, const std::string& name) {
    xmlUnsetProp(element, chars(name));
}

std::string content(const xmlNode* node) {
    return take(xmlNodeGetContent(node));
}

void setContent(xmlNode* node, const std::string& text) {
    // xmlNodeSetContent reads entities in its input, so a bare '&' has to be escaped first: "a&b"
    // goes in as "a&amp;b" and is stored as "a&b".
    xmlNodeSetContent(node, chars(take(xmlEncodeSpecialChars(node->doc, chars(text)))));
}

} // namespace art::xml
