#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine {

// Reads widget layouts: JSON files of this form (UTF-8 text):
//
//   { "widgetTree": {
//       "type": "Panel", "name": "background", "tag": 1,
//       "position": [0, 0], "size": [800, 480], "anchor": [0, 0],
//       "visible": true, "touchEnabled": false, "bright": true,
//       "backgroundImage": "charge/bg.png", "color": [255, 255, 255], "opacity": 255,
//       "children": [
//         { "type": "Button", "name": "backbut", "normal": "b.png", "pressed": "b2.png", "disabled": "",
//           "titleText": "返回", "titleFontName": "Arial", "titleFontSize": 20, "titleColor": [0, 0, 0] },
//         { "type": "ImageView", "name": "headimg", "image": "head.png" },
//         { "type": "Label", "name": "ybfont", "text": "0", "fontName": "Arial", "fontSize": 20 },
//         { "type": "TextArea", "name": "tip", "text": "...", "fontSize": 18, "areaSize": [300, 60],
//           "hAlign": "left" } ] } }
//
// Every key but "type" is optional. "size" overrides the size an image or text gives. Buttons
// are touch-enabled unless "touchEnabled" says otherwise; other widgets are not. A missing or
// malformed file, an unknown type or a missing image gives null and a log line.
class WidgetLayoutReader {
public:
    // The root widget of the file (autoreleased).
    static Widget* widgetFromJsonFile(const std::string& fileName);
    static Widget* widgetFromJsonText(const std::string& text, const std::string& sourceName);
};

}  // namespace engine
