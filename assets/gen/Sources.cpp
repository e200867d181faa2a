/*
 * Loads the tab-separated text tables into one Sources value and answers two lookups on it. Each
 * table passes through readTsv, which turns a row into a map from column name to cell, and the
 * fields are then fetched by name, so the order of columns in a table is free. The structs are
 * filled by position, however, so the order of the arguments must follow the order of the fields
 * in the header. Errors are thrown and not caught here, so one bad table stops the whole load.
 */
#include "Sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/TextEscapes.h"

namespace assetgen {

namespace {

// getline reports no cell after a final tab, so that one is added by hand: "a", tab, "b", tab
// gives three cells, the last of them empty.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) {
    cells.push_back(cell);
  }
  if (!line.empty() && line.back() == '\t') {
    cells.emplace_back();
  }
  return cells;
}

// Runs of blanks count as one separator, and a blank text gives an empty list, which is how an
// item without tones is stored.
std::vector<std::string> splitBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    words.push_back(word);
  }
  return words;
}

// A missing column is an error, while a blank cell is not, since readTsv stores it as an empty
// string. The reference points into the row and is valid only as long as the row is.
const std::string& cell(const std::map<std::string, std::string>& row, const std::string& column) {
  auto it = row.find(column);
  if (it == row.end()) {
    throw std::runtime_error("missing column " + column);
  }
  return it->second;
}

// stoi throws when the cell does not start with a number, so number columns may not be left blank.
int number(const std::map<std::string, std::string>& row, const std::string& column) {
  return std::stoi(cell(row, column));
}

}  // namespace

std::vector<std::map<std::string, std::string>> readTsv(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Files with Windows line ends would otherwise carry the carriage return into the last cell,
    // and into the last column name.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::vector<std::string> cells = splitTabs(line);
    // The first line that is neither blank nor a comment names the columns.
    if (header.empty()) {
      header = cells;
      continue;
    }
    // More cells than columns is an error, but a shorter row is padded with empty cells below, so
    // trailing tabs may be left out.
    if (cells.size() > header.size()) {
      throw std::runtime_error(path + ": too many cells in: " + line);
    }
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < header.size(); ++i) {
      row[header[i]] = i < cells.size() ? cells[i] : "";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Keeps the order of the table. The pointers lead into the pinyin vector, so they hold only while
// this Sources lives and that vector is not changed.
std::vector<const PinyinItem*> Sources::group(const std::string& name) const {
  std::vector<const PinyinItem*> items;
  for (const PinyinItem& item : pinyin) {
    if (item.group == name) {
      items.push_back(&item);
    }
  }
  return items;
}

std::string Sources::voiceText(const Voice& voice) const {
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with "@". Plain and empty texts are returned unchanged.
  if (voice.text.rfind('@', 0) != 0) {
    return voice.text;
  }
  auto it = ui.find(voice.text.substr(1));
  if (it == ui.end()) {
    throw std::runtime_error(voice.clip + " names an unknown text key " + voice.text);
  }
  return it->second;
}

Sources loadSources(const std::string& dir) {
  Sources s;
  for (const auto& row : readTsv(dir + "/ui.tsv")) {
    // If a key occurs twice, the later row wins.
    s.ui[cell(row, "key")] = engine::unescapeLineBreaks(cell(row, "text"));
  }
  for (const auto& row : readTsv(dir + "/characters.tsv")) {
    s.characters.push_back({number(row, "n"), cell(row, "character"), cell(row, "pinyin"), cell(row, "radical"),
                            cell(row, "words"), number(row, "strokes")});
  }
  for (const auto& row : readTsv(dir + "/poems.tsv")) {
    Poem poem{number(row, "n"),
              cell(row, "title"),
              cell(row, "title_py"),
              cell(row, "author"),
              cell(row, "author_py"),
              cell(row, "description"),
              {},
              {}};
    // Fills exactly four lines and their pinyin from line1, line1_py and so on. spokenClips
    // indexes them without checking.
    for (int i = 1; i <= 4; ++i) {
      poem.lines.push_back(cell(row, "line" + std::to_string(i)));
      poem.linePinyin.push_back(cell(row, "line" + std::to_string(i) + "_py"));
    }
    s.poems.push_back(std::move(poem));
  }
  for (const auto& row : readTsv(dir + "/pinyin.tsv")) {
    s.pinyin.push_back({cell(row, "group"), number(row, "n"), cell(row, "item"), cell(row, "say"), cell(row, "word"),
                        cell(row, "word_py"), cell(row, "rhyme"), splitBlanks(cell(row, "tones"))});
  }
  for (const auto& row : readTsv(dir + "/wordcards.tsv")) {
    s.wordCards.push_back({number(row, "n"), cell(row, "word"), cell(row, "pinyin"), cell(row, "phonetic"),
                           cell(row, "english"), cell(row, "picture"), cell(row, "call")});
  }
  for (const auto& row : readTsv(dir + "/flashcards.tsv")) {
    s.flashCards.push_back({number(row, "page"), number(row, "n"), cell(row, "word"), cell(row, "picture")});
  }
  for (const auto& row : readTsv(dir + "/objects.tsv")) {
    s.objects.push_back({number(row, "n"), cell(row, "name"), cell(row, "picture")});
  }
  for (const auto& row : readTsv(dir + "/voices.tsv")) {
    s.voices.push_back({cell(row, "clip"), cell(row, "text")});
  }
  return s;
}

}  // namespace assetgen
