#pragma once

#include <map>
#include <string>
#include <vector>

// The committed text sources of the pack (assets/texts/*.tsv), read once and shared by every job.
namespace assetgen {

struct Character {
  int n = 0;
  std::string glyph, pinyin, radical, words;
  int strokes = 0;
};

struct Poem {
  int n = 0;
  std::string title, titlePinyin, author, authorPinyin, description;
  std::vector<std::string> lines, linePinyin;  // four each
};

struct PinyinItem {
  std::string group;  // "ym", "sm" or "zt"
  int n = 0;
  std::string item, say, word, wordPinyin, rhyme;
  std::vector<std::string> tones;  // four toned forms (finals only)
};

struct WordCard {
  int n = 0;
  std::string word, pinyin, phonetic, english, picture, call;
};

struct FlashCard {
  int page = 0, n = 0;
  std::string word, picture;
};

struct PickObject {
  int n = 0;
  std::string name, picture;
};

struct Voice {
  std::string clip, text;
};

struct Sources {
  std::map<std::string, std::string> ui;  // key -> text
  std::vector<Character> characters;
  std::vector<Poem> poems;
  std::vector<PinyinItem> pinyin;
  std::vector<WordCard> wordCards;
  std::vector<FlashCard> flashCards;
  std::vector<PickObject> objects;
  std::vector<Voice> voices;

  std::vector<const PinyinItem*> group(const std::string& name) const;
  // The text a voice line names: "@key" is the text of a ui key.
  std::string voiceText(const Voice& voice) const;
};

Sources loadSources(const std::string& textsDir);

// A TSV file with a header row; '#' lines are comments. Each row maps column name to cell.
std::vector<std::map<std::string, std::string>> readTsv(const std::string& path);

}  // namespace assetgen
