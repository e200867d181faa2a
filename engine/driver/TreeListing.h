#pragma once

#include <string>

namespace engine {

class Node;

// One line a node, indented two blanks per depth:
//   KIND tag=N z=N visible=true|false pos=X,Y box=X,Y,W,H [picture=NAME | text="..."]
// Positions and boxes are in window pixels, origin bottom-left. With `detail`, each line goes on
// with what a check may need beyond that: ` colour=R,G,B` on a label, ` enabled=true|false` on a
// widget; the lines are otherwise the same.
std::string listTree(Node* root, bool detail = false);

}  // namespace engine
