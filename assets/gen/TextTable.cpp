/*
 * Turns the text sources into two XML property lists. buildTextTable flattens them into one map of
 * string or integer values, which writePlist converts to nodes entry by entry, while
 * writeBooksPlist goes straight from the poems to nodes. Both end in writeDict, which encodes and
 * writes the tree but leaves freeing it to the caller.
 */
#include "TextTable.h"

#include <plist/plist.h>

#include <fstream>
#include <stdexcept>

#include "ImageFile.h"

namespace assetgen {

namespace {

std::string numbered(const std::string& prefix, int n, const std::string& suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

void addPoem(std::map<std::string, TextValue>& t, const Poem& p) {
  // Poem 3 gets keys such as game51_shi_3_title and game51_shi_3_content1_py.
  std::string base = numbered("game51_shi_", p.n, "_");
  t[base + "title"] = p.title;
  t[base + "title_py"] = p.titlePinyin;
  t[base + "author"] = p.author;
  t[base + "author_py"] = p.authorPinyin;
  t[base + "des"] = p.description;
  for (int i = 0; i < 4; ++i) {
    t[numbered(base + "content", i + 1)] = p.lines[i];
    t[numbered(base + "content", i + 1, "_py")] = p.linePinyin[i];
  }
  t[base + "content"] = p.lines[0] + p.lines[1] + "||" + p.lines[2] + p.lines[3];
}

plist_t toNode(const TextValue& value) {
  // Values must not be negative: the cast to unsigned would turn -1 into 2^64 - 1.
  if (const int* number = std::get_if<int>(&value)) {
    return plist_new_uint(static_cast<uint64_t>(*number));
  }
  return plist_new_string(std::get<std::string>(value).c_str());
}

void writeDict(plist_t dict, const std::string& path) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(dict, &xml, &length);
  if (xml == nullptr) {
    throw std::runtime_error("cannot encode " + path);
  }
  makeParentDirs(path);
  std::ofstream out(path, std::ios::binary);
  out.write(xml, length);
  plist_to_xml_free(xml);
  // Tested after the XML buffer is released, so the throw does not leak it; a failed open also
  // ends here.
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

std::map<std::string, TextValue> buildTextTable(const Sources& s) {
  std::map<std::string, TextValue> t;
  // These go in first, so a generated key with the same name replaces the entry.
  for (const auto& [key, text] : s.ui) {
    t[key] = text;
  }
  for (const WordCard& card : s.wordCards) {
    t[numbered("game622_objpy_", card.n)] = card.pinyin;
    t[numbered("game622_objcn_", card.n)] = card.word;
    t[numbered("game622_objyb_", card.n)] = card.phonetic;
    t[numbered("game622_objen_", card.n)] = card.english;
  }
  for (const Character& c : s.characters) {
    t[numbered("game301_py_", c.n)] = c.pinyin;
    t[numbered("game301_bs_", c.n)] = c.radical;
    t[numbered("game301_bh_", c.n)] = std::to_string(c.strokes);
    t[numbered("game301_ci_", c.n)] = c.words;
    // The stroke count again, here as an integer node, where game301_bh_ holds it as text.
    t[numbered("game301_anim_num_", c.n)] = c.strokes;
  }
  for (const Poem& poem : s.poems) {
    addPoem(t, poem);
  }
  return t;
}

void writePlist(const std::map<std::string, TextValue>& table, const std::string& path) {
  plist_t dict = plist_new_dict();
  for (const auto& [key, value] : table) {
    // The dictionary takes over each node, so freeing it at the end frees them too.
    plist_dict_set_item(dict, key.c_str(), toNode(value));
  }
  writeDict(dict, path);
  plist_free(dict);
}

void writeBooksPlist(const Sources& s, const std::string& path) {
  plist_t books = plist_new_dict();
  for (const Poem& poem : s.poems) {
    plist_dict_set_item(books, numbered("poem_", poem.n).c_str(), plist_new_string(poem.title.c_str()));
  }
  plist_t root = plist_new_dict();
  // The root now owns books, so one plist_free releases both.
  plist_dict_set_item(root, "dict", books);
  writeDict(root, path);
  plist_free(root);
}

}  // namespace assetgen
