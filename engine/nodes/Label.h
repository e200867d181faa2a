#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Text as a node. The text is set in white and tinted with the node's colour when drawn, so a
// colour change costs nothing. The picture is made when the label is first drawn (or asked for
// its texture) after the text, the font or the layout changed, so a label that never comes into
// view costs its measured size only. Its content size is the text's size, or the box when one is given. A long
// text's picture is cut into tiles no larger than any renderer takes, so a line wider than the
// largest texture still draws what is visible.
class Label : public Node {
 public:
  // A system font family by name (fontconfig), falling back to a Chinese-capable face.
  static RefPtr<Label> createWithSystemFont(const std::string& text, const std::string& family, float size,
                                            Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                            TextVAlignment vAlign = TextVAlignment::Top);
  // A TrueType file by asset name. A missing file gives an empty label and "missing font NAME".
  static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                     Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                     TextVAlignment vAlign = TextVAlignment::Top);
  // A BMFont text-format font (.fnt with its page pictures); maxLineWidth 0 means no wrapping.
  static RefPtr<Label> createWithBMFont(const std::string& fntFile, const std::string& text,
                                        TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  // Same as the node colour: the colour the text is drawn in.
  void setTextColor(Color3B color) { setColor(color); }
  void setDimensions(Size dimensions);
  Size dimensions() const { return style_.dimensions; }
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, style_.vAlign); }
  void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(style_.hAlign, vAlign); }
  // The largest side of one tile of the picture, in pixels.
  static constexpr int maxTileSize = 2048;

  // The picture's first tile (all of it when it fits one); null for an empty text or a missing font.
  Texture* texture();
  int tileCount();
  // How many times the text has been set into a picture (at most once per change of text or
  // layout, and only when it is drawn or its picture is asked for).
  int renderCount() const { return renderCount_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) override;
  // Sets the text into its picture now, in a frame that does not show it yet.
  void prepareToShow() override;
  std::string kind() const override { return "Label"; }
  std::string describe() const override;

 protected:
  Label(std::shared_ptr<Font> font, const std::string& text, const TextStyle& style);
  void refresh();

 private:
  std::shared_ptr<Font> font_;
  std::string text_;
  TextStyle style_;
  struct Tile {
    RefPtr<Texture> texture;
    // The tile's top-left corner in the whole picture, in pixels from its top-left.
    int x = 0;
    int y = 0;
  };
  void cutIntoTiles(const Image& image);
  void render();

  std::vector<Tile> tiles_;
  int renderCount_ = 0;
  // The text, font or layout changed since the picture was made.
  bool stale_ = false;
};

}  // namespace engine
