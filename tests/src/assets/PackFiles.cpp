/*
 * Builds paths into the generated pack and the source tree, and reads plist values, PNG sizes and
 * UTF-8 characters from them. Problems come back as plain values (null root, "", -1 or (0, 0)), so
 * a test can report them itself.
 */
#include "PackFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace packfiles {

std::string packPath(const std::string& name) {
  return std::string(TINTAROO_ASSET_PACK) + "/" + name;
}

std::string sourcePath(const std::string& name) {
  return std::string(TINTAROO_SOURCE_DIR) + "/" + name;
}

TextTable::TextTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing or empty file leaves root_ null, which loaded() reports.
  if (!xml.empty()) {
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root_);
  }
}

TextTable::~TextTable() {
  if (root_ != nullptr) {
    plist_free(root_);
  }
}

bool TextTable::has(const std::string& key) const {
  return plist_dict_get_item(root_, key.c_str()) != nullptr;
}

std::string TextTable::text(const std::string& key) const {
  plist_t node = plist_dict_get_item(root_, key.c_str());
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) {
    return "";
  }
  char* value = nullptr;
  plist_get_string_val(node, &value);
  std::string out = value != nullptr ? value : "";
  // plist_get_string_val hands over a newly allocated copy, while node still belongs to root_ and
  // is not freed here.
  std::free(value);
  return out;
}

long long TextTable::integer(const std::string& key) const {
  plist_t node = plist_dict_get_item(root_, key.c_str());
  if (node == nullptr || plist_get_node_type(node) != PLIST_UINT) {
    return -1;
  }
  uint64_t value = 0;
  plist_get_uint_val(node, &value);
  return static_cast<long long>(value);
}

std::pair<int, int> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
    return {0, 0};
  }
  // PNG stores numbers big-endian, with width at byte 16 and height at byte 20: 00 00 03 20 gives
  // 800.
  auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {be32(16), be32(20)};
}

std::vector<std::string> utf8Chars(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the sequence length: 0xE4, which starts "中", gives 3.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace packfiles
