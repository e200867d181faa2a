/*
 * Looks up a painter by name and runs it under a transform that fits its 100-unit box to the place
 * and size asked for. One table feeds both the lookup and the list of names, so the two cannot
 * drift apart. To add a picture, declare its painter in IconParts.h and give it an entry in the
 * table.
 */
#include "Icons.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "IconParts.h"

namespace assetgen {

namespace {

using namespace icons;

// Built on the first call and never changed; C++ makes that first call safe to race, so threads
// can share the table. Keys are the public names and may differ from the function, as "star" does
// from starIcon. A repeated key would be dropped silently, keeping the first entry.
const std::map<std::string, std::function<void(cairo_t*)>>& painters() {
  static const std::map<std::string, std::function<void(cairo_t*)>> all = {{"apple", apple},
                                                                           {"banana", banana},
                                                                           {"pear", pear},
                                                                           {"grapes", grapes},
                                                                           {"watermelon", watermelon},
                                                                           {"strawberry", strawberry},
                                                                           {"orange", orange},
                                                                           {"cherry", cherry},
                                                                           {"carrot", carrot},
                                                                           {"mushroom", mushroom},
                                                                           {"cat", cat},
                                                                           {"dog", dog},
                                                                           {"fish", fish},
                                                                           {"bird", bird},
                                                                           {"rabbit", rabbit},
                                                                           {"sun", sun},
                                                                           {"moon", moon},
                                                                           {"star", starIcon},
                                                                           {"tree", tree},
                                                                           {"house", house},
                                                                           {"car", car},
                                                                           {"book", book},
                                                                           {"flower", flower},
                                                                           {"ball", ball},
                                                                           {"balloon", balloon},
                                                                           {"boat", boat},
                                                                           {"butterfly", butterfly},
                                                                           {"heart", heartIcon},
                                                                           {"umbrella", umbrella}};
  return all;
}

}  // namespace

// An unknown kind throws before the context is touched.
void drawIcon(cairo_t* cr, const std::string& kind, double cx, double cy, double size) {
  auto it = painters().find(kind);
  if (it == painters().end()) {
    throw std::runtime_error("no picture for " + kind);
  }
  cairo_save(cr);
  // Moving before scaling keeps cx and cy in the caller's units. Size 200 gives a scale of 2, so a
  // default outline of 3 comes out 6 units wide.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100.0, size / 100.0);
  // Painters rely on these round joins and caps without setting them; the restore below gives the
  // caller back its own settings.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  it->second(cr);
  cairo_restore(cr);
}

const std::vector<std::string>& iconKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> out;
    // The map is sorted by key, so the order is alphabetical (apple, ball, balloon, banana)
    // whatever the order of the table.
    for (const auto& entry : painters()) {
      out.push_back(entry.first);
    }
    return out;
  }();
  return kinds;
}

}  // namespace assetgen
