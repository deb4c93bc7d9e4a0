#include "ui/UIWindowFactory.h"
#include "app/CMouse.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowIdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

// What MakeWindow gives each id of the factory's table on a fresh manager: size, place,
// shown state and layer, and what a second request does: r the same window, n another
// one, o nothing while it is open, t the open one closed and nothing.
struct Expected
{
    int screenWidth;
    int id;
    int width, height, x, y;
    int shown;
    int layer;
    char policy;
};

// The places after the frame windows' snap: a design place that leaves an edge within 10
// pixels of the screen's edge ends flush with it (the quest display, the experience bar, the
// character making and the quest window). Without loaded options the interface has the
// classic style: the cash-shop button, the mail icon and the quest display stand at its places.
const Expected kExpected[] = {
    {1024, 0, 220, 134, 0, 0, 1, 4, 'r'},       {1024, 1, 600, 98, 0, 0, 0, 4, 'r'},
    {1024, 2, 280, 200, 377, 400, 1, 4, 'n'},   {1024, 3, 301, 132, 377, 480, 1, 4, 'n'},
    {1024, 4, 150, 286, 437, 241, 1, 4, 'n'},   {1024, 6, 280, 120, 377, 480, 1, 4, 'n'},
    {1024, 7, 240, 15, 412, 544, 1, 4, 'r'},    {1024, 8, 280, 120, 0, 120, 1, 4, 'r'},
    {1024, 9, 200, 120, 377, 480, 1, 4, 'n'},   {1024, 10, 280, 167, 185, 300, 1, 4, 'r'},
    {1024, 11, 280, 141, 185, 300, 1, 4, 'r'},  {1024, 12, 280, 120, 280, 126, 1, 1, 'r'},
    {1024, 14, 128, 157, 879, 0, 1, 4, 'r'},    {1024, 15, 182, 46, 392, 320, 0, 4, 'r'},
    {1024, 16, 280, 180, 200, 100, 1, 1, 'r'},  {1024, 17, 280, 120, 200, 300, 1, 4, 'r'},
    {1024, 18, 4, 4, 392, 480, 1, 4, 'r'},      {1024, 19, 280, 120, 377, 480, 1, 4, 'r'},
    {1024, 20, 280, 120, 377, 480, 1, 4, 'n'},  {1024, 21, 63, 57, 401, 695, 1, 3, 'r'},
    {1024, 22, 280, 120, 0, 120, 1, 4, 'r'},    {1024, 23, 280, 120, 280, 280, 1, 4, 'r'},
    {1024, 24, 280, 120, 280, 280, 1, 4, 'r'},  {1024, 25, 280, 120, 377, 480, 1, 4, 'r'},
    {1024, 26, 16, 16, 392, 480, 1, 4, 'r'},    {1024, 27, 280, 120, 377, 480, 1, 4, 'r'},
    {1024, 28, 280, 120, 500, 180, 1, 4, 'r'},  {1024, 29, 176, 46, 392, 320, 1, 4, 'r'},
    {1024, 30, 280, 120, 377, 480, 1, 4, 'r'},  {1024, 31, 560, 377, 292, 160, 1, 4, 'r'},
    {1024, 32, 280, 120, 200, 200, 1, 4, 'r'},  {1024, 33, 280, 458, 360, 200, 1, 4, 'r'},
    {1024, 34, 273, 326, 300, 200, 1, 4, 'r'},  {1024, 35, 280, 120, 392, 320, 1, 4, 'r'},
    {1024, 36, 290, 34, 0, 70, 0, 4, 'r'},      {1024, 37, 560, 400, 360, 200, 1, 4, 'r'},
    {1024, 38, 280, 180, 392, 192, 1, 4, 'r'},  {1024, 39, 280, 120, 392, 480, 1, 4, 'r'},
    {1024, 40, 280, 120, 200, 120, 1, 4, 'r'},  {1024, 41, 400, 260, 0, 240, 1, 4, 'r'},
    {1024, 42, 280, 120, 0, 120, 1, 4, 'r'},    {1024, 43, 280, 120, 0, 120, 1, 4, 'r'},
    {1024, 44, 280, 120, 280, 280, 1, 4, 'r'},  {1024, 45, 280, 120, 200, 120, 1, 4, 'r'},
    {1024, 46, 280, 120, 377, 360, 1, 4, 'r'},  {1024, 47, 300, 417, 192, 0, 1, 4, 'r'},
    {1024, 48, 280, 120, 377, 480, 1, 4, 'r'},  {1024, 49, 63, 57, 559, 695, 1, 3, 'r'},
    {1024, 50, 280, 34, 280, 246, 1, 4, 'r'},   {1024, 51, 292, 34, 732, 734, 1, 4, 'r'},
    {1024, 52, 34, 34, 0, 0, 1, 4, 'r'},        {1024, 53, 130, 180, 280, 246, 1, 4, 'r'},
    {1024, 55, 280, 48, 377, 324, 1, 4, 'r'},   {1024, 56, 176, 46, 392, 320, 1, 4, 'r'},
    {1024, 58, 180, 32, 412, 75, 1, 4, 'r'},    {1024, 60, 400, 317, 0, 34, 1, 4, 'r'},
    {1024, 61, 400, 317, 0, 34, 1, 4, 'r'},     {1024, 62, 400, 317, 0, 34, 1, 4, 'r'},
    {1024, 63, 400, 317, 0, 34, 1, 4, 'r'},     {1024, 64, 400, 317, 0, 34, 1, 4, 'r'},
    {1024, 65, 400, 317, 0, 34, 1, 4, 'r'},     {1024, 66, 400, 317, 0, 34, 1, 4, 'r'},
    {1024, 68, 213, 90, 200, 120, 1, 4, 'r'},   {1024, 70, 280, 120, 392, 320, 1, 4, 'r'},
    {1024, 72, 280, 120, 392, 320, 1, 4, 'r'},  {1024, 73, 200, 200, 392, 320, 1, 4, 'r'},
    {1024, 74, 200, 200, 392, 320, 1, 4, 'r'},  {1024, 75, 280, 80, 392, 192, 1, 4, 'r'},
    {1024, 76, 280, 80, 392, 192, 1, 4, 'r'},   {1024, 77, 400, 200, 0, 0, 1, 4, 'n'},
    {1024, 78, 4, 4, 392, 192, 1, 2, 'r'},      {1024, 79, 280, 150, 377, 420, 1, 4, 'r'},
    {1024, 80, 280, 150, 377, 420, 1, 4, 'r'},  {1024, 81, 280, 120, 377, 420, 1, 4, 'r'},
    {1024, 82, 280, 120, 280, 278, 1, 4, 'r'},  {1024, 84, 280, 120, 377, 420, 1, 4, 'n'},
    {1024, 85, 60, 18, 377, 420, 1, 4, 'r'},    {1024, 86, 375, 260, 200, 150, 1, 4, 'r'},
    {1024, 87, 246, 330, 200, 200, 1, 4, 'r'},  {1024, 88, 280, 160, 150, 100, 1, 4, 'r'},
    {1024, 90, 200, 200, 392, 320, 1, 4, 'r'},  {1024, 91, 196, 256, 414, 256, 1, 4, 'r'},
    {1024, 93, 600, 400, 225, 184, 1, 4, 'n'},  {1024, 94, 200, 200, 392, 320, 1, 4, 'r'},
    {1024, 95, 385, 98, 392, 320, 1, 4, 'r'},   {1024, 99, 200, 200, 392, 320, 1, 4, 'n'},
    {1024, 100, 346, 46, 392, 320, 1, 4, 'r'},  {1024, 101, 280, 120, 377, 420, 1, 4, 'n'},
    {1024, 103, 500, 400, 292, 160, 1, 4, 'r'}, {1024, 104, 280, 120, 392, 320, 1, 4, 'r'},
    {1024, 105, 280, 120, 392, 320, 1, 4, 'r'}, {1024, 106, 600, 420, 192, 0, 1, 4, 'r'},
    {1024, 107, 280, 150, 377, 420, 1, 4, 'r'}, {1024, 109, 280, 120, 392, 320, 1, 4, 'r'},
    {1024, 110, 280, 120, 392, 320, 1, 4, 'r'}, {1024, 111, 280, 150, 377, 420, 1, 4, 'r'},
    {1024, 112, 250, 200, 592, 320, 1, 4, 'r'}, {1024, 113, 280, 208, 150, 100, 1, 4, 'r'},
    {1024, 114, 280, 120, 360, 200, 1, 4, 'r'}, {1024, 116, 280, 48, 377, 324, 1, 4, 'r'},
    {1024, 119, 280, 120, 392, 320, 1, 4, 'r'}, {1024, 125, 280, 180, 150, 100, 1, 4, 'r'},
    {1024, 126, 280, 120, 360, 200, 1, 4, 'r'}, {1024, 127, 540, 400, 242, 184, 1, 4, 'n'},
    {1024, 128, 184, 105, 452, 324, 1, 4, 'r'}, {1024, 129, 280, 143, 377, 480, 1, 4, 'r'},
    {1024, 130, 300, 95, 0, 649, 0, 4, 'r'},    {1024, 131, 300, 95, 300, 649, 0, 4, 'r'},
    {1024, 132, 280, 200, 592, 320, 1, 4, 'r'}, {1024, 133, 5, 5, 0, 0, 1, 4, 'r'},
    {1024, 137, 200, 150, 0, 0, 1, 4, 'r'},     {1024, 138, 280, 120, 392, 320, 1, 4, 'r'},
    {1024, 139, 280, 167, 377, 480, 1, 4, 'r'}, {1024, 140, 1024, 768, 0, 0, 1, 4, 'r'},
    {1024, 143, 43, 43, 830, 200, 1, 3, 'r'},   {1024, 153, 140, 145, 510, 360, 1, 4, 'r'},
    {1024, 155, 280, 143, 377, 480, 1, 4, 'r'}, {1024, 157, 350, 350, 350, 150, 1, 4, 'r'},
    {1024, 160, 280, 120, 0, 120, 1, 4, 'r'},   {1024, 161, 280, 120, 280, 280, 1, 4, 'r'},
    {1024, 163, 280, 120, 392, 320, 1, 4, 'r'}, {1024, 164, 152, 199, 510, 360, 1, 4, 'r'},
    {1024, 168, 360, 350, 510, 360, 1, 4, 't'}, {1024, 169, 550, 350, 510, 360, 1, 4, 't'},
    {1024, 170, 152, 199, 510, 360, 1, 4, 'o'}, {1024, 173, 320, 199, 392, 320, 1, 4, 'o'},
    {1024, 174, 360, 289, 0, 240, 1, 4, 'r'},   {1024, 175, 280, 120, 0, 120, 1, 4, 'r'},
    {1024, 176, 280, 120, 200, 120, 1, 4, 'r'}, {1024, 177, 350, 120, 0, 120, 1, 4, 'r'},
    {1024, 178, 280, 120, 280, 280, 1, 4, 'r'}, {1024, 179, 280, 120, 0, 120, 1, 4, 'r'},
    {1024, 180, 280, 142, 377, 480, 1, 4, 'n'}, {1024, 184, 640, 540, 0, 30, 1, 4, 'r'},
    {1024, 186, 280, 311, 372, 224, 1, 4, 'n'}, {1024, 187, 197, 138, 827, 630, 0, 0, 'o'},
    {1024, 190, 43, 43, 837, 16, 1, 4, 'r'},   {1024, 196, 196, 256, 414, 256, 1, 4, 'r'},
    {1024, 198, 194, 34, 451, 374, 0, 4, 'o'},  {1024, 201, 100, 150, 192, 0, 1, 4, 'r'},
    {1024, 203, 272, 338, 376, 215, 0, 4, 'o'}, {1024, 204, 250, 400, 704, 150, 0, 5, 'o'},
    {1024, 207, 130, 220, 280, 246, 1, 4, 'r'}, {1024, 208, 150, 100, 392, 192, 1, 4, 'r'},
    {1024, 211, 100, 100, 0, 0, 1, 4, 'r'},     {1024, 212, 200, 100, 230, 0, 1, 4, 'r'},
    {1024, 213, 150, 100, 392, 264, 1, 4, 'r'}, {1024, 214, 330, 230, 0, 0, 1, 4, 'r'},
    {1024, 215, 150, 100, 392, 264, 1, 4, 'r'}, {1024, 227, 1, 1, 512, 384, 1, 4, 'r'},
    {1024, 229, 310, 200, 100, 100, 1, 4, 'o'}, {1024, 230, 300, 150, 362, 309, 1, 4, 'n'},
    {1024, 234, 280, 120, 0, 0, 1, 4, 'r'},     {1024, 237, 400, 317, 0, 34, 1, 4, 'r'},
    {1024, 250, 280, 120, 280, 278, 1, 4, 'r'}, {1024, 253, 400, 250, 212, 159, 1, 4, 'r'},
    {1024, 254, 280, 120, 0, 120, 1, 4, 'r'},   {1024, 255, 280, 120, 280, 280, 1, 4, 'r'},
    {1024, 256, 280, 120, 300, 200, 1, 4, 'r'}, {1024, 257, 450, 152, 0, 200, 0, 4, 'r'},
    {1024, 258, 450, 152, 0, 200, 0, 4, 'r'},   {1024, 259, 395, 205, 392, 366, 1, 4, 'r'},
    {1024, 260, 16, 16, 392, 480, 1, 4, 'r'},   {1024, 261, 290, 400, 367, 184, 1, 4, 'r'},
    {1024, 262, 43, 43, 790, 16, 1, 4, 'r'},    {1024, 263, 309, 416, 292, 160, 1, 4, 'r'},
    {1024, 264, 300, 333, 312, 192, 1, 4, 'r'}, {1024, 265, 300, 400, 312, 192, 1, 4, 'r'},
    {1024, 268, 43, 43, 837, 71, 0, 4, 'r'},    {1024, 269, 640, 497, 192, 144, 1, 4, 'r'},
    {1024, 270, 750, 468, 137, 150, 1, 4, 'r'}, {1024, 271, 300, 150, 674, 309, 1, 5, 'r'},
    {1024, 273, 516, 559, 488, 190, 1, 4, 'o'}, {1024, 274, 250, 42, 0, 0, 1, 4, 'o'},
    {1024, 275, 280, 153, 372, 307, 1, 4, 'r'}, {1024, 276, 100, 200, 377, 360, 1, 4, 'r'},
    {1024, 278, 794, 422, 115, 103, 1, 4, 'n'}, {1024, 281, 400, 250, 312, 259, 1, 4, 'r'},
    {1024, 282, 318, 382, 353, 193, 0, 4, 'r'}, {1024, 283, 1024, 768, 0, 0, 0, 4, 'r'},
    {1024, 284, 290, 211, 367, 278, 1, 4, 'r'}, {1024, 285, 340, 312, 342, 228, 1, 4, 'r'},
    {1024, 286, 209, 308, 765, 230, 1, 4, 'r'}, {1024, 287, 200, 37, 412, 365, 1, 4, 'r'},
    {1024, 288, 220, 90, 402, 339, 1, 4, 'r'},  {1024, 289, 150, 100, 824, 200, 0, 1, 'r'},
    {1024, 290, 400, 250, 312, 259, 0, 4, 'o'}, {1024, 291, 30, 40, 0, 0, 0, 4, 'r'},
    {1024, 293, 256, 192, 0, 0, 0, 4, 'o'},     {1024, 294, 280, 260, 372, 254, 0, 4, 'r'},
    {1024, 295, 264, 346, 380, 211, 0, 4, 'r'}, {1024, 302, 400, 250, 312, 259, 0, 4, 'r'},
    {1024, 303, 934, 498, 45, 135, 0, 4, 'r'},  {1024, 304, 1024, 768, 0, 0, 0, 4, 'r'},
    {1024, 305, 400, 370, 200, 200, 1, 4, 'r'}, {1024, 306, 158, 102, 313, 411, 0, 4, 'o'},
    {1024, 308, 280, 120, 392, 480, 1, 4, 'r'}, {1024, 309, 140, 145, 60, 515, 1, 4, 'r'},
    {1024, 314, 150, 338, 472, 200, 0, 4, 'o'}, {1024, 315, 480, 365, 312, 192, 1, 4, 'r'},
    {1024, 318, 723, 540, 150, 114, 0, 4, 'r'}, {1024, 321, 592, 435, 200, 200, 1, 4, 'r'},
    {1024, 322, 342, 412, 341, 178, 1, 4, 'r'}, {1024, 323, 220, 215, 200, 200, 0, 4, 'r'},
    {1024, 324, 480, 340, 200, 200, 0, 4, 'r'}, {1024, 325, 301, 132, 377, 480, 0, 4, 'r'},
    {1024, 326, 220, 160, 402, 304, 0, 4, 'r'}, {1024, 328, 488, 413, 268, 177, 0, 4, 'r'},
    {1024, 332, 280, 120, 377, 480, 1, 4, 'n'}, {1024, 333, 358, 275, 333, 246, 0, 4, 'r'},
    {1024, 334, 280, 400, 0, 120, 0, 4, 'r'},   {1024, 335, 280, 120, 280, 280, 0, 4, 'r'},
    {1024, 338, 208, 110, 408, 329, 0, 4, 't'}, {1024, 340, 390, 350, 317, 209, 1, 4, 'r'},
    {1024, 341, 366, 366, 200, 200, 0, 4, 'r'}, {1024, 342, 366, 366, 586, 200, 0, 4, 'r'},
    {1024, 343, 400, 330, 212, 219, 0, 4, 'r'}, {1024, 345, 220, 190, 200, 200, 0, 4, 'r'},
    {1024, 346, 640, 450, 192, 159, 0, 4, 'r'}, {1024, 347, 690, 470, 167, 149, 0, 4, 'r'},
    {1024, 348, 440, 260, 292, 254, 0, 4, 'r'}, {1024, 349, 1004, 15, 20, 753, 0, 4, 'o'},
    {1024, 350, 125, 25, 879, 159, 0, 4, 'r'},  {1024, 351, 1024, 242, 0, 0, 1, 1, 'r'},
    {1024, 355, 310, 387, 100, 100, 0, 4, 'o'}, {1024, 357, 387, 283, 242, 80, 1, 4, 'n'},
    {800, 0, 220, 134, 0, 0, 1, 4, 'r'},        {800, 1, 600, 98, 0, 0, 0, 4, 'r'},
    {800, 2, 280, 200, 265, 295, 1, 4, 'n'},    {800, 3, 301, 132, 265, 375, 1, 4, 'n'},
    {800, 4, 150, 286, 325, 157, 1, 4, 'n'},    {800, 6, 280, 120, 265, 375, 1, 4, 'n'},
    {800, 7, 240, 15, 300, 460, 1, 4, 'r'},     {800, 8, 280, 120, 0, 120, 1, 4, 'r'},
    {800, 9, 200, 120, 265, 375, 1, 4, 'n'},    {800, 10, 280, 167, 185, 300, 1, 4, 'r'},
    {800, 11, 280, 141, 185, 300, 1, 4, 'r'},   {800, 12, 280, 120, 280, 126, 1, 1, 'r'},
    {800, 14, 128, 157, 655, 0, 1, 4, 'r'},     {800, 15, 182, 46, 280, 250, 0, 4, 'r'},
    {800, 16, 280, 180, 200, 100, 1, 1, 'r'},   {800, 17, 280, 120, 200, 300, 1, 4, 'r'},
    {800, 18, 4, 4, 280, 375, 1, 4, 'r'},       {800, 19, 280, 120, 265, 375, 1, 4, 'r'},
    {800, 20, 280, 120, 265, 375, 1, 4, 'n'},   {800, 21, 63, 57, 289, 527, 1, 3, 'r'},
    {800, 22, 280, 120, 0, 120, 1, 4, 'r'},     {800, 23, 280, 120, 280, 280, 1, 4, 'r'},
    {800, 24, 280, 120, 280, 280, 1, 4, 'r'},   {800, 25, 280, 120, 265, 375, 1, 4, 'r'},
    {800, 26, 16, 16, 280, 375, 1, 4, 'r'},     {800, 27, 280, 120, 265, 375, 1, 4, 'r'},
    {800, 28, 280, 120, 500, 180, 1, 4, 'r'},   {800, 29, 176, 46, 280, 250, 1, 4, 'r'},
    {800, 30, 280, 120, 265, 375, 1, 4, 'r'},   {800, 31, 560, 377, 180, 125, 1, 4, 'r'},
    {800, 32, 280, 120, 200, 200, 1, 4, 'r'},   {800, 33, 280, 458, 360, 200, 1, 4, 'r'},
    {800, 34, 273, 326, 300, 200, 1, 4, 'r'},   {800, 35, 280, 120, 280, 250, 1, 4, 'r'},
    {800, 36, 290, 34, 0, 70, 0, 4, 'r'},       {800, 37, 560, 400, 360, 200, 1, 4, 'r'},
    {800, 38, 280, 180, 280, 150, 1, 4, 'r'},   {800, 39, 280, 120, 280, 375, 1, 4, 'r'},
    {800, 40, 280, 120, 200, 120, 1, 4, 'r'},   {800, 41, 400, 260, 0, 240, 1, 4, 'r'},
    {800, 42, 280, 120, 0, 120, 1, 4, 'r'},     {800, 43, 280, 120, 0, 120, 1, 4, 'r'},
    {800, 44, 280, 120, 280, 280, 1, 4, 'r'},   {800, 45, 280, 120, 200, 120, 1, 4, 'r'},
    {800, 46, 280, 120, 265, 255, 1, 4, 'r'},   {800, 47, 300, 417, 80, 0, 1, 4, 'r'},
    {800, 48, 280, 120, 265, 375, 1, 4, 'r'},   {800, 49, 63, 57, 447, 527, 1, 3, 'r'},
    {800, 50, 280, 34, 280, 246, 1, 4, 'r'},    {800, 51, 292, 34, 508, 566, 1, 4, 'r'},
    {800, 52, 34, 34, 0, 0, 1, 4, 'r'},         {800, 53, 130, 180, 280, 246, 1, 4, 'r'},
    {800, 55, 280, 48, 265, 240, 1, 4, 'r'},    {800, 56, 176, 46, 280, 250, 1, 4, 'r'},
    {800, 58, 180, 32, 300, 75, 1, 4, 'r'},     {800, 60, 400, 317, 0, 34, 1, 4, 'r'},
    {800, 61, 400, 317, 0, 34, 1, 4, 'r'},      {800, 62, 400, 317, 0, 34, 1, 4, 'r'},
    {800, 63, 400, 317, 0, 34, 1, 4, 'r'},      {800, 64, 400, 317, 0, 34, 1, 4, 'r'},
    {800, 65, 400, 317, 0, 34, 1, 4, 'r'},      {800, 66, 400, 317, 0, 34, 1, 4, 'r'},
    {800, 68, 213, 90, 200, 120, 1, 4, 'r'},    {800, 70, 280, 120, 280, 250, 1, 4, 'r'},
    {800, 72, 280, 120, 280, 250, 1, 4, 'r'},   {800, 73, 200, 200, 280, 250, 1, 4, 'r'},
    {800, 74, 200, 200, 280, 250, 1, 4, 'r'},   {800, 75, 280, 80, 280, 150, 1, 4, 'r'},
    {800, 76, 280, 80, 280, 150, 1, 4, 'r'},    {800, 77, 400, 200, 0, 0, 1, 4, 'n'},
    {800, 78, 4, 4, 280, 150, 1, 2, 'r'},       {800, 79, 280, 150, 265, 315, 1, 4, 'r'},
    {800, 80, 280, 150, 265, 315, 1, 4, 'r'},   {800, 81, 280, 120, 265, 315, 1, 4, 'r'},
    {800, 82, 280, 120, 280, 278, 1, 4, 'r'},   {800, 84, 280, 120, 265, 315, 1, 4, 'n'},
    {800, 85, 60, 18, 265, 315, 1, 4, 'r'},     {800, 86, 375, 260, 200, 150, 1, 4, 'r'},
    {800, 87, 246, 330, 200, 200, 1, 4, 'r'},   {800, 88, 280, 160, 150, 100, 1, 4, 'r'},
    {800, 90, 200, 200, 280, 250, 1, 4, 'r'},   {800, 91, 196, 256, 302, 172, 1, 4, 'r'},
    {800, 93, 600, 400, 113, 100, 1, 4, 'n'},   {800, 94, 200, 200, 280, 250, 1, 4, 'r'},
    {800, 95, 385, 98, 280, 250, 1, 4, 'r'},    {800, 99, 200, 200, 280, 250, 1, 4, 'n'},
    {800, 100, 346, 46, 280, 250, 1, 4, 'r'},   {800, 101, 280, 120, 265, 315, 1, 4, 'n'},
    {800, 103, 500, 400, 180, 125, 1, 4, 'r'},  {800, 104, 280, 120, 280, 250, 1, 4, 'r'},
    {800, 105, 280, 120, 280, 250, 1, 4, 'r'},  {800, 106, 600, 420, 80, 0, 1, 4, 'r'},
    {800, 107, 280, 150, 265, 315, 1, 4, 'r'},  {800, 109, 280, 120, 280, 250, 1, 4, 'r'},
    {800, 110, 280, 120, 280, 250, 1, 4, 'r'},  {800, 111, 280, 150, 265, 315, 1, 4, 'r'},
    {800, 112, 250, 200, 480, 250, 1, 4, 'r'},  {800, 113, 280, 208, 150, 100, 1, 4, 'r'},
    {800, 114, 280, 120, 360, 200, 1, 4, 'r'},  {800, 116, 280, 48, 265, 240, 1, 4, 'r'},
    {800, 119, 280, 120, 280, 250, 1, 4, 'r'},  {800, 125, 280, 180, 150, 100, 1, 4, 'r'},
    {800, 126, 280, 120, 360, 200, 1, 4, 'r'},  {800, 127, 540, 400, 130, 100, 1, 4, 'n'},
    {800, 128, 184, 105, 340, 240, 1, 4, 'r'},  {800, 129, 280, 143, 265, 375, 1, 4, 'r'},
    {800, 130, 300, 95, 0, 481, 0, 4, 'r'},     {800, 131, 300, 95, 300, 481, 0, 4, 'r'},
    {800, 132, 280, 200, 480, 250, 1, 4, 'r'},  {800, 133, 5, 5, 0, 0, 1, 4, 'r'},
    {800, 137, 200, 150, 0, 0, 1, 4, 'r'},      {800, 138, 280, 120, 280, 250, 1, 4, 'r'},
    {800, 139, 280, 167, 265, 375, 1, 4, 'r'},  {800, 140, 800, 600, 0, 0, 1, 4, 'r'},
    {800, 143, 43, 43, 606, 200, 1, 3, 'r'},    {800, 153, 140, 145, 510, 360, 1, 4, 'r'},
    {800, 155, 280, 143, 265, 375, 1, 4, 'r'},  {800, 157, 350, 350, 350, 150, 1, 4, 'r'},
    {800, 160, 280, 120, 0, 120, 1, 4, 'r'},    {800, 161, 280, 120, 280, 280, 1, 4, 'r'},
    {800, 163, 280, 120, 280, 250, 1, 4, 'r'},  {800, 164, 152, 199, 510, 360, 1, 4, 'r'},
    {800, 168, 360, 350, 510, 360, 1, 4, 't'},  {800, 169, 550, 350, 510, 360, 1, 4, 't'},
    {800, 170, 152, 199, 510, 360, 1, 4, 'o'},  {800, 173, 320, 199, 280, 250, 1, 4, 'o'},
    {800, 174, 360, 289, 0, 240, 1, 4, 'r'},    {800, 175, 280, 120, 0, 120, 1, 4, 'r'},
    {800, 176, 280, 120, 200, 120, 1, 4, 'r'},  {800, 177, 350, 120, 0, 120, 1, 4, 'r'},
    {800, 178, 280, 120, 280, 280, 1, 4, 'r'},  {800, 179, 280, 120, 0, 120, 1, 4, 'r'},
    {800, 180, 280, 142, 265, 375, 1, 4, 'n'},  {800, 184, 640, 540, 0, 30, 1, 4, 'r'},
    {800, 186, 280, 311, 260, 140, 1, 4, 'n'},  {800, 187, 197, 138, 603, 462, 0, 0, 'o'},
    {800, 190, 43, 43, 613, 16, 1, 4, 'r'},    {800, 196, 196, 256, 302, 172, 1, 4, 'r'},
    {800, 198, 194, 34, 339, 290, 0, 4, 'o'},   {800, 201, 100, 150, 80, 0, 1, 4, 'r'},
    {800, 203, 272, 338, 264, 131, 0, 4, 'o'},  {800, 204, 250, 400, 480, 150, 0, 5, 'o'},
    {800, 207, 130, 220, 280, 246, 1, 4, 'r'},  {800, 208, 150, 100, 280, 150, 1, 4, 'r'},
    {800, 211, 100, 100, 0, 0, 1, 4, 'r'},      {800, 212, 200, 100, 230, 0, 1, 4, 'r'},
    {800, 213, 150, 100, 280, 180, 1, 4, 'r'},  {800, 214, 330, 230, 0, 0, 1, 4, 'r'},
    {800, 215, 150, 100, 280, 180, 1, 4, 'r'},  {800, 227, 1, 1, 400, 300, 1, 4, 'r'},
    {800, 229, 310, 200, 100, 100, 1, 4, 'o'},  {800, 230, 300, 150, 250, 225, 1, 4, 'n'},
    {800, 234, 280, 120, 0, 0, 1, 4, 'r'},      {800, 237, 400, 317, 0, 34, 1, 4, 'r'},
    {800, 250, 280, 120, 280, 278, 1, 4, 'r'},  {800, 253, 400, 250, 100, 75, 1, 4, 'r'},
    {800, 254, 280, 120, 0, 120, 1, 4, 'r'},    {800, 255, 280, 120, 280, 280, 1, 4, 'r'},
    {800, 256, 280, 120, 300, 200, 1, 4, 'r'},  {800, 257, 450, 152, 0, 200, 0, 4, 'r'},
    {800, 258, 450, 152, 0, 200, 0, 4, 'r'},    {800, 259, 395, 205, 280, 296, 1, 4, 'r'},
    {800, 260, 16, 16, 280, 375, 1, 4, 'r'},    {800, 261, 290, 400, 255, 100, 1, 4, 'r'},
    {800, 262, 43, 43, 566, 16, 1, 4, 'r'},     {800, 263, 309, 416, 180, 125, 1, 4, 'r'},
    {800, 264, 300, 333, 200, 150, 1, 4, 'r'},  {800, 265, 300, 400, 200, 150, 1, 4, 'r'},
    {800, 268, 43, 43, 613, 71, 0, 4, 'r'},     {800, 269, 640, 497, 80, 60, 1, 4, 'r'},
    {800, 270, 750, 468, 25, 66, 1, 4, 'r'},    {800, 271, 300, 150, 450, 225, 1, 5, 'r'},
    {800, 273, 516, 559, 264, 190, 1, 4, 'o'},  {800, 274, 250, 42, 0, 0, 1, 4, 'o'},
    {800, 275, 280, 153, 260, 223, 1, 4, 'r'},  {800, 276, 100, 200, 265, 255, 1, 4, 'r'},
    {800, 278, 794, 422, 6, 19, 1, 4, 'n'},     {800, 281, 400, 250, 200, 175, 1, 4, 'r'},
    {800, 282, 318, 382, 241, 109, 0, 4, 'r'},  {800, 283, 800, 600, 0, 0, 0, 4, 'r'},
    {800, 284, 290, 211, 255, 194, 1, 4, 'r'},  {800, 285, 340, 312, 230, 144, 1, 4, 'r'},
    {800, 286, 209, 308, 541, 146, 1, 4, 'r'},  {800, 287, 200, 37, 300, 281, 1, 4, 'r'},
    {800, 288, 220, 90, 290, 255, 1, 4, 'r'},   {800, 289, 150, 100, 600, 200, 0, 1, 'r'},
    {800, 290, 400, 250, 200, 175, 0, 4, 'o'},  {800, 291, 30, 40, 0, 0, 0, 4, 'r'},
    {800, 293, 200, 150, 0, 0, 0, 4, 'o'},      {800, 294, 280, 260, 260, 170, 0, 4, 'r'},
    {800, 295, 264, 346, 268, 127, 0, 4, 'r'},  {800, 302, 400, 250, 200, 175, 0, 4, 'r'},
    {800, 303, 934, 498, -67, 51, 0, 4, 'r'},   {800, 304, 800, 600, 0, 0, 0, 4, 'r'},
    {800, 305, 400, 370, 200, 200, 1, 4, 'r'},  {800, 306, 158, 102, 313, 411, 0, 4, 'o'},
    {800, 308, 280, 120, 280, 375, 1, 4, 'r'},  {800, 309, 140, 145, 60, 515, 1, 4, 'r'},
    {800, 314, 150, 338, 472, 200, 0, 4, 'o'},  {800, 315, 480, 365, 200, 150, 1, 4, 'r'},
    {800, 318, 723, 540, 38, 30, 0, 4, 'r'},    {800, 321, 592, 435, 208, 200, 1, 4, 'r'},
    {800, 322, 342, 412, 229, 94, 1, 4, 'r'},   {800, 323, 220, 215, 200, 200, 0, 4, 'r'},
    {800, 324, 480, 340, 200, 200, 0, 4, 'r'},  {800, 325, 301, 132, 265, 375, 0, 4, 'r'},
    {800, 326, 220, 160, 290, 220, 0, 4, 'r'},  {800, 328, 488, 413, 156, 93, 0, 4, 'r'},
    {800, 332, 280, 120, 265, 375, 1, 4, 'n'},  {800, 333, 358, 275, 221, 162, 0, 4, 'r'},
    {800, 334, 280, 400, 0, 120, 0, 4, 'r'},    {800, 335, 280, 120, 280, 280, 0, 4, 'r'},
    {800, 338, 208, 110, 296, 245, 0, 4, 't'},  {800, 340, 390, 350, 205, 125, 1, 4, 'r'},
    {800, 341, 366, 366, 200, 200, 0, 4, 'r'},  {800, 342, 366, 366, 586, 200, 0, 4, 'r'},
    {800, 343, 400, 330, 100, 135, 0, 4, 'r'},  {800, 345, 220, 190, 200, 200, 0, 4, 'r'},
    {800, 346, 640, 450, 80, 75, 0, 4, 'r'},    {800, 347, 690, 470, 55, 65, 0, 4, 'r'},
    {800, 348, 440, 260, 180, 170, 0, 4, 'r'},  {800, 349, 1004, 15, -102, 585, 0, 4, 'o'},
    {800, 350, 125, 25, 655, 159, 0, 4, 'r'},   {800, 351, 800, 242, 0, 0, 1, 1, 'r'},
    {800, 355, 310, 387, 100, 100, 0, 4, 'o'},  {800, 357, 387, 283, 130, 62, 1, 4, 'n'},
};

// The session values some windows need before they open.
struct SessionForWindows
{
    SessionForWindows()
    {
        g_sessionMgr.m_petId = 11;
        g_sessionMgr.m_homunId = 12;
        g_sessionMgr.m_mercId = 13;
        g_sessionMgr.m_memorial.text = "dungeon";
    }
    ~SessionForWindows()
    {
        g_sessionMgr.m_petId = g_sessionMgr.m_homunId = g_sessionMgr.m_mercId = -1;
        g_sessionMgr.m_memorial.text.clear();
    }
};

class UIFactoryTest : public UIManagerFixture
{
protected:
    UIFactoryTest()
    {
        g_mouse.SetX(0);
        g_mouse.SetY(0);
    }
    void Screen(int width, int height)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetScreenSize(width, height);
        g_windowMgr.SetDefaultWindowInfo();
    }
    SessionForWindows session;
};

} // namespace

TEST_F(UIFactoryTest, EveryIdGetsItsSizePlaceLayerAndLookupAtBothScreens)
{
    std::set<int> seen;
    for (const Expected& e : kExpected)
    {
        SCOPED_TRACE("id " + std::to_string(e.id) + " at width " + std::to_string(e.screenWidth));
        Screen(e.screenWidth, e.screenWidth == 1024 ? 768 : 600);
        seen.insert(e.id);
        UIWindow* w = g_windowMgr.MakeWindow(e.id);
        if (e.id == WID_QUEST_DISPLAY)
        {
            EXPECT_EQ(w, nullptr) << "built, but not handed out";
            w = g_windowMgr.Dedicated(e.id);
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_width, e.width);
        EXPECT_EQ(w->m_height, e.height);
        EXPECT_EQ(w->m_x, e.x);
        EXPECT_EQ(w->m_y, e.y);
        EXPECT_EQ(w->m_show, e.shown);
        EXPECT_EQ(w->m_layer, e.layer);
        EXPECT_TRUE(g_windowMgr.IsListed(w));
        if (e.id != WID_QUEST_DISPLAY)
        {
            EXPECT_EQ(g_windowMgr.m_windowById[e.id], w);
            EXPECT_EQ(w->m_id, e.id);
        }
        const size_t listed = g_windowMgr.m_windowList.size();
        UIWindow* again = g_windowMgr.MakeWindow(e.id);
        switch (e.policy)
        {
        case 'r':
            EXPECT_EQ(again, w);
            EXPECT_EQ(g_windowMgr.m_windowList.size(), listed) << "nothing is built the second time";
            break;
        case 'n':
            EXPECT_NE(again, nullptr);
            EXPECT_NE(again, w);
            EXPECT_EQ(g_windowMgr.m_windowById[e.id], again);
            break;
        case 'o':
            EXPECT_EQ(again, nullptr);
            break;
        case 't':
            EXPECT_EQ(again, nullptr);
            EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), w) << "the toggle closed it";
            break;
        }
    }
    // Every id of the table with a fixed size is in the list above (both screens).
    int fixed = 0;
    for (int i = 0; i < UIWindowIdTable::Count(); ++i)
        fixed += seen.count(UIWindowIdTable::Rows()[i].id);
    EXPECT_EQ(fixed, static_cast<int>(seen.size()));
    EXPECT_EQ(UIWindowIdTable::Count(), kFactoryWindowIdCount);
}

TEST_F(UIFactoryTest, IdsWithoutAnEntryGiveNothingButStillCountAsRecent)
{
    for (int id : {5, 13, 54, 358, 400, -3})
        EXPECT_EQ(g_windowMgr.MakeWindow(id), nullptr) << id;
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), -3);
    EXPECT_NE(std::find(g_windowMgr.m_recentWindows.begin(), g_windowMgr.m_recentWindows.end(), 54),
              g_windowMgr.m_recentWindows.end());
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
}

TEST_F(UIFactoryTest, AWindowClassRegisteredForAnIdReplacesThePlaceholder)
{
    struct LoginWindow : UIFrameWnd
    {
    };
    UIWindowFactory::Register(WID_LOGIN, [](const UIWindowIdRow&) { return new LoginWindow; });
    UIWindow* w = g_windowMgr.MakeWindow(WID_LOGIN);
    TestAccess<UIWindowFactory>::Remove(WID_LOGIN);
    EXPECT_NE(dynamic_cast<LoginWindow*>(w), nullptr);
    EXPECT_EQ(w->m_width, 301);
    EXPECT_EQ(dynamic_cast<UIPlaceholderWnd*>(g_windowMgr.MakeWindow(WID_LOGIN))->Name(), "WID_LOGIN");
}

// A row the factory does not show leaves the window as its class built it: a window is
// shown from its construction, so the recording bar appears when its menu icon makes it.
// Only the rows whose step hides the window make it hidden.
TEST_F(UIFactoryTest, ARowThatDoesNotShowItsWindowLeavesItAsBuiltAndOnlyHidingRowsHide)
{
    struct PlainWindow : UIFrameWnd
    {
    };
    const auto make = [](const UIWindowIdRow&) -> UIWindow* { return new PlainWindow; };
    for (const int id : {WID_REPLAY_REC_CONTROL, WID_MERCHANT_ITEM_LOG, WID_SUB_CHAT_HIS1})
        UIWindowFactory::Register(id, make);
    UIWindow* bar = g_windowMgr.MakeWindow(WID_REPLAY_REC_CONTROL);
    UIWindow* log = g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_LOG);
    UIWindow* sub = g_windowMgr.MakeWindow(WID_SUB_CHAT_HIS1);
    for (const int id : {WID_REPLAY_REC_CONTROL, WID_MERCHANT_ITEM_LOG, WID_SUB_CHAT_HIS1})
        TestAccess<UIWindowFactory>::Remove(id);
    ASSERT_NE(dynamic_cast<PlainWindow*>(bar), nullptr);
    EXPECT_EQ(bar->m_show, 1);
    ASSERT_NE(dynamic_cast<PlainWindow*>(log), nullptr);
    EXPECT_EQ(log->m_show, 0);
    ASSERT_NE(dynamic_cast<PlainWindow*>(sub), nullptr);
    EXPECT_EQ(sub->m_show, 0);
}

TEST_F(UIFactoryTest, TheGuildOpensTheSavedTabUnderBothIds)
{
    UIRectInfo& guild = g_windowMgr.Layout(LAYOUT_GUILD);
    guild.extras[0] = 3;
    UIWindow* w = g_windowMgr.MakeWindow(WID_GUILD);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, g_windowMgr.Dedicated(WID_GUILD_SKILL));
    EXPECT_EQ(w->m_id, WID_GUILD);
    EXPECT_EQ(g_windowMgr.m_windowById[WID_GUILD], w);
    EXPECT_EQ(g_windowMgr.m_windowById[WID_GUILD_SKILL], w);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.SetDefaultWindowInfo();
    g_windowMgr.Layout(LAYOUT_GUILD).extras[0] = 7; // no such tab: the record goes back whole
    g_windowMgr.Layout(LAYOUT_GUILD).x = 99;
    w = g_windowMgr.MakeWindow(WID_GUILD);
    EXPECT_EQ(w, g_windowMgr.Dedicated(WID_GUILD_INFO_MANAGE));
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_GUILD).x, 0);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_GUILD).extras[0], 0);
}

TEST_F(UIFactoryTest, TheMessengerTabOpensTheGroupButAnswersNothing)
{
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_MESSENGER_TAB), nullptr);
    EXPECT_NE(g_windowMgr.Dedicated(WID_MESSENGER_GROUP), nullptr);
}

TEST_F(UIFactoryTest, StorageSubWindowsSitOnTheirOwnRecords)
{
    UIWindow* third = g_windowMgr.MakeWindow(WID_ITEM_STORE_SUB3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_width, 140);
    EXPECT_EQ(third->m_x, 210);
    EXPECT_EQ(third->m_y, 205);
    UIWindow* eighth = g_windowMgr.MakeWindow(WID_ITEM_STORE_SUB8);
    EXPECT_EQ(eighth->m_x, 60);
    EXPECT_EQ(eighth->m_y, 515);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_ITEM_STORE_SUB3), third);
}

TEST_F(UIFactoryTest, SecondPasswordWindowsLandInTheLowerRightOrTheCentre)
{
    // A draw within 10 pixels of the screen's right or bottom edge snaps flush with it.
    for (int i = 0; i < 20; ++i)
    {
        Screen(1024, 768);
        UIWindow* w = g_windowMgr.MakeWindow(WID_SECOND_PASSWORD_INPUT);
        ASSERT_NE(w, nullptr);
        EXPECT_GT(w->m_x, (1024 - 540) / 2);
        EXPECT_LE(w->m_x, 1024 - 540);
        EXPECT_GT(w->m_y, (768 - 365) / 2);
        EXPECT_LE(w->m_y, 768 - 365);
    }
    // A screen with no room for the draw ends in the centre instead of drawing forever (and
    // the centre, one pixel from the right and bottom edges, snaps to them).
    Screen(541, 366);
    UIWindow* w = g_windowMgr.MakeWindow(WID_SECOND_PASSWORD_EDIT);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 1);
    EXPECT_EQ(w->m_y, 1);
    Screen(400, 300);
    w = g_windowMgr.MakeWindow(WID_SECOND_PASSWORD_EDIT);
    EXPECT_EQ(w->m_x, -70);
}

TEST_F(UIFactoryTest, RefusalsAndTogglesPrintTheirLines)
{
    std::vector<uint32_t> colours;
    int lines = 0;
    g_uiManagerHooks.printChatLine = [&](const char*, uint32_t colour)
    {
        ++lines;
        colours.push_back(colour);
    };
    ASSERT_NE(g_windowMgr.MakeWindow(WID_REFINING), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_BANK_NEW), nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(colours.back(), 255u);

    Screen(1024, 768);
    ASSERT_NE(g_windowMgr.MakeWindow(WID_BANK_NEW), nullptr);
    UIWindow* refining = g_windowMgr.MakeWindow(WID_REFINING);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_BANK_NEW), nullptr) << "the bank closes for refining";
    EXPECT_EQ(lines, 2);
    UIWindow* item = g_windowMgr.Dedicated(WID_ITEM);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_x, refining->m_x + refining->m_width);
    EXPECT_EQ(item->m_y + item->m_height, refining->m_y + refining->m_height);

    Screen(1024, 768);
    ASSERT_NE(g_windowMgr.MakeWindow(WID_SEEK_PARTY), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_SEEK_PARTY_MB), nullptr) << "not while the booking window is open";
    EXPECT_EQ(g_windowMgr.Dedicated(WID_SEEK_PARTY_MB), nullptr);

    g_sessionMgr.m_petId = -1;
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_PET_INFO), nullptr);
}

TEST_F(UIFactoryTest, LayeredWindowsSortAndHiddenOnesComeBackHidden)
{
    g_windowMgr.MakeWindow(WID_ITEM);
    g_windowMgr.MakeWindow(WID_ACH_TRACING);
    g_windowMgr.MakeWindow(WID_REPLAY_CONTROL);
    g_windowMgr.MakeWindow(WID_STATUS);
    EXPECT_EQ(Ids(), (std::vector<int>{WID_ACH_TRACING, WID_ITEM, WID_REPLAY_CONTROL, WID_STATUS}))
        << "layer 5 below, layer 0 above until an ordinary window is added on top";
    UIWindow* log = g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_LOG);
    EXPECT_EQ(log->m_show, 0);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_LOG), log);
    EXPECT_EQ(log->m_show, 0);
}

TEST_F(UIFactoryTest, TheBasicWindowReopensWhatWasOpen)
{
    *g_windowMgr.Layout(LAYOUT_EQUIP).ShowField() = 1;
    UIWindow* basic = g_windowMgr.MakeWindow(WID_BASIC_INFO);
    ASSERT_NE(basic, nullptr);
    EXPECT_NE(g_windowMgr.Dedicated(WID_EQUIP), nullptr);
    EXPECT_NE(g_windowMgr.Dedicated(WID_NEW_CHAT), nullptr);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_NEW_CHAT)->m_show, 1);
    g_windowMgr.DeleteWindow(WID_EQUIP);
    *g_windowMgr.Layout(LAYOUT_EQUIP).ShowField() = 1;
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_BASIC_INFO), basic);
    EXPECT_NE(g_windowMgr.Dedicated(WID_EQUIP), nullptr) << "the reopen steps run again";
}

TEST_F(UIFactoryTest, ExtraWindowsTakeTheirPlaceFromLua)
{
    CLuaBridge lua;
    lua.Open();
    const char script[] = "function GetWindowInfo(id) return 77, 34, 512, 384 end\n"
                          "function l_GetOptionValue(name) return -1 end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(sizeof script - 1)));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    UIWindow* slot = g_windowMgr.MakeWindow(WID_QUIK_SLOT);
    UIWindow* none = g_windowMgr.MakeWindow(WID_EXTRA_158);
    g_sessionMgr.m_sessionLua = nullptr;
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(slot->m_width, 77);
    EXPECT_EQ(slot->m_show, 1);
    // The quick slot's record (0, 139) places it once its layout message arrives.
    EXPECT_EQ(slot->m_x, 0);
    EXPECT_EQ(slot->m_y, 139);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_QUIK_SLOT), nullptr) << "without Lua nothing is made";
}

TEST_F(UIFactoryTest, AShopSetUpBringsItsListWhenMadeAndKeepsThePageKeysForItself)
{
    for (const int id : {WID_MERCHANT_SHOP_MAKE, WID_MERCHANT_MIRROR_ITEM})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new ProbeWindow; });
    auto* setUp = dynamic_cast<ProbeWindow*>(g_windowMgr.MakeWindow(WID_MERCHANT_SHOP_MAKE));
    auto* list = dynamic_cast<ProbeWindow*>(g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM));
    ASSERT_NE(setUp, nullptr);
    ASSERT_NE(list, nullptr) << "the set-up opens the list it takes its items from";
    const auto pageDowns = [](const ProbeWindow* w)
    {
        return std::count_if(w->messages.begin(), w->messages.end(),
                             [](const ProbeWindow::Message& m) { return m.msg == 4; });
    };
    g_windowMgr.OnVirtualKey(34, true); // Page Down
    EXPECT_EQ(pageDowns(setUp), 1) << "the window asked for is the one made last";
    EXPECT_EQ(pageDowns(list), 0);

    // Asked for again while open, the set-up is only shown: a list the player closed stays closed.
    g_windowMgr.DeleteWindow(WID_MERCHANT_MIRROR_ITEM);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_MERCHANT_SHOP_MAKE), setUp);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM), nullptr);
    for (const int id : {WID_MERCHANT_SHOP_MAKE, WID_MERCHANT_MIRROR_ITEM})
        TestAccess<UIWindowFactory>::Remove(id);
}
