#pragma once

#include <string>

namespace engine {

class Node;

// One line a node, indented two blanks per depth:
//   KIND tag=N z=N visible=true|false pos=X,Y box=X,Y,W,H [picture=NAME | text="..."]
// Positions and boxes are in window pixels, origin bottom-left.
std::string listTree(Node* root);

}  // namespace engine
