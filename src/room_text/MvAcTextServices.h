// Services around the text controllers for other subsystems: moving a product entity's
// text controllers to another entity, the text that product patterns give, and the key
// of the viewport the editor works in.
#pragma once

#include <string>
#include <vector>

class MvProduct;
class MvTextPattern;

// Makes the controllers attached to the entity of the old handle describe the entity of
// the new handle instead (in the host's working drawing): each controller lists the new
// id where it listed the old one and forgets its changed objects, and the persistent
// reactors move from the old entity to the new. Nothing changes when a handle names no
// object or the old one no product entity.
void TransferTextControllers(const std::string& oldHandle, const std::string& newHandle);

// The rows of pattern i for product i (drawing type SOLID), all joined without
// separators, by the workspace's text template; empty without one. Surplus entries of
// the longer list are ignored.
std::string GetProductsText(const std::vector<const MvTextPattern*>& patterns,
                            const std::vector<MvProduct*>& products);

// The key of the viewport of the host's working drawing: in a paper layout its tab order,
// a point and the active viewport's number (CVPORT), as "2.3"; empty in model space and
// when the current space, its layout or CVPORT cannot be read.
std::string GetCurrentViewportKey();
