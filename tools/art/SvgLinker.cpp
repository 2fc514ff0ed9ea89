/*
 * Gathers a drawing and the pieces of other files that it refers to into one document. `relink`
 * walks over the references in a tree and hands them to `resolve`, which opens the file, has
 * `copyIn` put the target into the main drawing's `defs`, and returns the new reference. As
 * `copyIn` relinks its copy in turn, the three call one another until nothing outside is left to
 * fetch. `sources_` remembers the files opened and the ids copied, which ends circles.
 */
#include "art/SvgLinker.h"

#include <fmt/core.h>
#include <libxml/uri.h>

#include <map>
#include <set>

namespace art {
namespace {

std::string unescaped(const std::string& uri) {
    std::string text(uri.size() + 1, '\0');
    return xmlURIUnescapeString(uri.c_str(), 0, text.data());
}

class Linker {
public:
    explicit Linker(const Path& file) : main_(open(std::filesystem::weakly_canonical(file))) {}

    xml::Document link() && {
        relink(xml::root(main_.document), main_);
        return std::move(main_.document);
    }

private:
    struct Source {
        Path file;
        xml::Document document;
        /// Put before this file's ids, to keep them apart from those of the others.
        std::string prefix;
        /// The empty id is the whole drawing.
        std::map<std::string, xmlNode*> elementsById;
        std::set<std::string> copiedIds;
    };

    Source& open(const Path& file) {
        if (const auto found = sources_.find(file); found != sources_.end())
            return found->second;
        // The first file opened is the main drawing. Its prefix is empty, so its ids stay as they
        // are; the next file gets "file1--".
        const bool isMain = sources_.empty();
        Source opened{file, xml::read(file), isMain ? "" : fmt::format("file{}--", sources_.size())};
        Source& source = sources_.emplace(file, std::move(opened)).first->second;

        const std::vector<xmlNode*> elements = xml::elements(xml::root(source.document));
        source.elementsById[""] = elements.front();
        for (xmlNode* element : elements)
            if (const auto id = xml::attribute(element, "id"))
                source.elementsById.try_emplace(*id, element);
        // Style rules apply without being referred to, so they come along as soon as a file is
        // opened. The source must be in the map by then, because a url in a rule may lead back to
        // it.
        for (xmlNode* element : elements)
            if (!isMain && xml::is(element, "style"))
                copyIn(element, source);
        return source;
    }

    xmlNode* copyIn(xmlNode* element, Source& source) {
        xmlNode* root = xml::root(main_.document);
        if (!definitions_) {
            // In front, so that the drawing's own style rules win over those that come with the copies.
            definitions_ = xmlNewDocNode(root->doc, root->ns, BAD_CAST "defs", nullptr);
            xmlAddPrevSibling(root->children, definitions_);
        }
        xmlNode* copy = xmlAddChild(definitions_, xmlDocCopyNode(element, root->doc, 1));
        for (xmlNode* inner : xml::elements(copy)) {
            xml::removeAttribute(inner, "data-frame");
            if (const auto id = xml::attribute(inner, "id"))
                xml::setAttribute(inner, "id", source.prefix + *id);
        }
        // References in the copy count from the file it came from, hence `source` and not the main
        // drawing.
        relink(copy, source);
        return copy;
    }

    /// Makes sure that the target of a reference made in `from` is in the drawing, and returns the way to it there.
    /// A `user` that shows a whole drawing without giving a size gets the drawing's own.
    std::string resolve(const std::string& reference, Source& from, xmlNode* user = nullptr) {
        if (reference.starts_with("data:"))
            return reference;
        const std::size_t hash = reference.find('#');
        const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
        Path file = from.file;
        // A reference that begins with '#' stays in its own file. For others the canonical path
        // lets different ways of writing a file's path find the same source.
        if (hash != 0)
            file = std::filesystem::weakly_canonical(file.parent_path() / unescaped(reference.substr(0, hash)));
        if (!std::filesystem::is_regular_file(file))
            throw SourceError(from.file, fmt::format("refers to \"{}\", but there is no such file", reference));

        Source& source = open(file);
        const auto target = source.elementsById.find(id);
        if (target == source.elementsById.end())
            throw SourceError(from.file, fmt::format("refers to \"{}\", but nothing has that id", reference));
        // The id is noted before the copy is made: a target that leads back to itself then finds
        // itself noted, and the recursion ends.
        if (&source != &main_ && source.copiedIds.insert(id).second) {
            xmlNode* copy = copyIn(target->second, source);
            xml::setAttribute(copy, "id", source.prefix + id);
            // librsvg lets the width and height of a <use> resize a symbol, but not a nested <svg>.
            if (id.empty())
                xml::rename(copy, "symbol");
        }
        if (id.empty() && user)
            for (const char* side : {"width", "height"})
                if (const auto own = xml::attribute(target->second, side); own && !xml::attribute(user, side))
                    xml::setAttribute(user, side, *own);
        return "#" + source.prefix + id;
    }

    void relinkUrls(xmlNode* node, Source& source) {
        std::string text = xml::content(node);
        std::size_t at = text.find("url(");
        if (at == std::string::npos)
            return;
        // Quotes and spaces around the reference stay: in url('#a') just #a is replaced. `close`
        // is looked up anew for each url, since a replacement can change the length of the text.
        for (; at != std::string::npos; at = text.find("url(", at + 1)) {
            const std::size_t close = text.find(')', at);
            if (close == std::string::npos)
                throw SourceError(source.file, "has a \"url(\" that is never closed");
            const std::size_t start = text.find_first_not_of(" '\"", at + 4);
            const std::size_t length = text.find_last_not_of(" '\"", close - 1) + 1 - start;
            text.replace(start, length, resolve(text.substr(start, length), source));
        }
        xml::setContent(node, text);
    }

    void relink(xmlNode* top, Source& source) {
        // The list is made before the walk, so copies added to the document on the way don't join
        // it; `copyIn` relinks those itself.
        for (xmlNode* element : xml::elements(top)) {
            if (xml::is(element, "style"))
                relinkUrls(element, source);
            for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
                // libxml2 lays out the first fields of an attribute like those of a node, so name
                // and content can be reached the same way.
                auto* node = reinterpret_cast<xmlNode*>(attribute);
                if (!xml::is(node, "href")) {
                    relinkUrls(node, source);
                    continue;
                }
                const std::string reference = resolve(xml::content(node), source, element);
                xml::setContent(node, reference);
                // What the image pointed to is now an element of this document, which takes a
                // `use` to show.
                if (xml::is(element, "image") && reference.starts_with('#'))
                    xml::rename(element, "use");
            }
        }
    }

    // Declared before `main_`, whose initializer already fills this map through `open`. A std::map
    // keeps its elements in place, so references to a source outlast the opening of others.
    std::map<Path, Source> sources_;
    xmlNode* definitions_ = nullptr;
    Source& main_;
};

} // namespace

xml::Document readLinkedSvg(const Path& file) {
    return Linker(file).link();
}

} // namespace art
