/*
 * Edits the draft's settings from a panel of rows, one of them chosen by _row. While the panel is
 * open, handle() takes the keys of each step: up and down move the row, left and right go to
 * change(), and the title row also passes the keys to type(). Changes are made through the draft's
 * own setters, and draw() reads the values back from the draft. Only the chosen row, the idea
 * shown and the title being typed are kept here.
 */
#include "editorsettings.h"

#include "editorview.h"
#include "pictures.h"

#include <algorithm>
#include <vector>

namespace {

// The order is shared by kLabels, the values in draw() and the rows' places on the panel; a new
// row must be added to them all.
enum ESettingRow { ROW_WIDTH, ROW_HEIGHT, ROW_WORLD, ROW_TIME, ROW_TITLE, ROW_IDEA, ROW_COUNT };

const char *const kLabels[ROW_COUNT] = {"width", "height", "world", "time", "title", "idea"};
const char *const kWorlds[] = {"jungle", "metal", "maya", "circus", "space", "ice"};
// Must match the length of kWorlds: change() also takes this value as the index of a world not
// found.
const int32_t kWorldCount = 6;
// Counts on NEED_PILLS being the last need, with the needs numbered from 0 without gaps.
const int32_t kNeedCount = NEED_PILLS + 1;
const int32_t kMinTime = 50, kMaxTime = 999, kTimeStep = 10;

// The panel's place and its rows', as the data generator draws them.
const int32_t kPanelW = 440, kPanelH = 250;
const int32_t kPanelX = (CEditorView::kWidth - kPanelW) / 2;
const int32_t kPanelY = (CEditorView::kHeight - kPanelH) / 2;
const int32_t kRowX = 16, kRowY = 50, kRowPitch = 28, kTextDown = 6;
const int32_t kLabelX = 28, kValueX = 124;
const size_t kValueChars = 29;

// The characters the title takes, each from its key.
const struct {
  EKeyboardLayout key;
  char c;
} kTitleKeys[] = {{K_VK_SPACE, ' '},     {K_VK_OEM_MINUS, '-'}, {K_VK_OEM_PERIOD, '.'},
                  {K_VK_OEM_COMMA, ','}, {K_VK_OEM_7, '\''},    {K_VK_0, '0'},
                  {K_VK_1, '1'},         {K_VK_2, '2'},         {K_VK_3, '3'},
                  {K_VK_4, '4'},         {K_VK_5, '5'},         {K_VK_6, '6'},
                  {K_VK_7, '7'},         {K_VK_8, '8'},         {K_VK_9, '9'}};

bool names(const CLevelDraft &draft, ELevelNeed need) {
  const std::vector<ELevelNeed> &needs = draft.source().needs;
  return std::find(needs.begin(), needs.end(), need) != needs.end();
}

// The end of a title longer than its row, where it is typed.
std::string typed(const std::string &title) {
  // A title of 35 characters loses its first 6, so the end being typed stays in sight.
  return title.size() > kValueChars ? title.substr(title.size() - kValueChars) : title;
}

std::string between(const std::string &value) {
  return "< " + value + " >";
}

} // namespace

CEditorSettings::CEditorSettings()
    : _panel(loadDataPicture("data\\interface\\editorsettings.bmp")),
      _lit(loadDataPicture("data\\interface\\editorrow.bmp")) {}

CEditorSettings::~CEditorSettings() {
  freeDataPicture(&_panel);
  freeDataPicture(&_lit);
}

const char *CEditorSettings::hint() {
  return "up, down: a row; left, right: change; f3 closes";
}

void CEditorSettings::change(CLevelDraft *draft, int32_t step) {
  const sLevelSource &level = draft->source();
  switch (_row) {
  case ROW_WIDTH:
    draft->resize(level.width + step, level.height);
    break;
  case ROW_HEIGHT:
    draft->resize(level.width, level.height + step);
    break;
  case ROW_WORLD: {
    const int32_t at = static_cast<int32_t>(
        std::find(std::begin(kWorlds), std::end(kWorlds), level.world) - std::begin(kWorlds));
    // Adding the count keeps the remainder from going negative: left from jungle is (0 - 1 + 6) %
    // 6 = 5, ice. A world not in the list becomes jungle, whichever way the step goes.
    const int32_t next = at == kWorldCount ? 0 : (at + step + kWorldCount) % kWorldCount;
    draft->setWorld(kWorlds[next]);
    break;
  }
  // From 995 a step right gives 999, not 1005, and a step left from there gives 989.
  case ROW_TIME: {
    // A time out of bounds comes back inside them at the first change.
    draft->setTime(std::clamp(level.time + step * kTimeStep, kMinTime, kMaxTime));
    break;
  }
  // Only turns to another idea, round the ends; the draft changes when Space is pressed in
  // handle().
  case ROW_IDEA:
    _need = (_need + step + kNeedCount) % kNeedCount;
    break;
  default:
    break;
  }
}

void CEditorSettings::type(const CEditorKeys &keys, CLevelDraft *draft) {
  // The level keeps its title without blanks at its end; what is typed keeps
  // them until the next word comes. An undo brings the level's title back.
  std::string before = _typing;
  // For a title all of blanks, or empty, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  before.erase(before.find_last_not_of(' ') + 1);
  // "the " typed against "the" in the level counts as equal and keeps its blank; any other
  // difference means the level's title was changed elsewhere, or has not been taken up yet.
  if (before != draft->source().title) _typing = draft->source().title;
  std::string &title = _typing;
  if (keys.pressed(K_VK_BACK) && !title.empty()) {
    // A whole UTF-8 character goes, however many bytes it has.
    size_t cut = title.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xc0) == 0x80) cut--;
    // "café" has 5 bytes: cut goes from 4, inside the é, back to 3, and "caf" is left.
    title.resize(cut);
  }
  // Counts on the letters' key codes being consecutive. Keys pressed in the same step are added in
  // the order of these loops, not of the fingers.
  for (int32_t letter = 0; letter < 26; letter++)
    if (keys.pressed(static_cast<EKeyboardLayout>(K_VK_A + letter)))
      title += static_cast<char>((keys.shift() ? 'A' : 'a') + letter);
  for (const auto &k : kTitleKeys)
    if (keys.pressed(k.key)) title += k.c;
  if (title.size() > CLevelDraft::kMaxTitle) title.resize(CLevelDraft::kMaxTitle);
  draft->setTitle(title);
}

void CEditorSettings::handle(const CEditorKeys &keys, CLevelDraft *draft) {
  // A closing key ends the step, so nothing else pressed with it changes the level.
  if (keys.pressed(K_VK_F3) || keys.pressed(K_VK_RETURN) || keys.pressed(K_VK_ESCAPE)) {
    _open = false;
    return;
  }
  if (keys.repeating(K_VK_UP)) _row = std::max(_row - 1, 0);
  if (keys.repeating(K_VK_DOWN)) _row = std::min(_row + 1, ROW_COUNT - 1);
  if (keys.repeating(K_VK_LEFT)) change(draft, -1);
  if (keys.repeating(K_VK_RIGHT)) change(draft, 1);
  // Runs after the row has moved, and even with no key pressed, so _typing already holds the
  // level's title when the row is first drawn as chosen.
  if (_row == ROW_TITLE) type(keys, draft);
  if (_row == ROW_IDEA && keys.pressed(K_VK_SPACE)) {
    const ELevelNeed need = static_cast<ELevelNeed>(_need);
    // A copy, since the source is read only here; the whole list goes back through setNeeds().
    std::vector<ELevelNeed> needs = draft->source().needs;
    if (names(*draft, need))
      needs.erase(std::find(needs.begin(), needs.end(), need));
    else
      needs.push_back(need);
    draft->setNeeds(needs);
  }
}

void CEditorSettings::draw(const CLevelDraft &draft) {
  if (!_open) return;
  drawWhole(_panel, kPanelX, kPanelY);
  drawWhole(_lit, kPanelX + kRowX, kPanelY + kRowY + _row * kRowPitch);
  const sLevelSource &level = draft.source();
  const ELevelNeed shown = static_cast<ELevelNeed>(_need);
  // In the order of ESettingRow. The chosen title row shows _typing, with its waiting blank and a
  // "_" where the next character goes; otherwise the level's own title shows.
  const std::string values[ROW_COUNT] = {
      between(std::to_string(level.width)),
      between(std::to_string(level.height)),
      between(level.world),
      between(std::to_string(level.time)),
      _row == ROW_TITLE ? typed(_typing + "_") : level.title,
      between(std::string(needName(shown)) + (names(draft, shown) ? ": yes" : ": no")),
  };
  for (int32_t row = 0; row < ROW_COUNT; row++) {
    const int32_t y = kPanelY + kRowY + row * kRowPitch + kTextDown;
    _text.draw(kLabels[row], kPanelX + kLabelX, y, kValueChars);
    _text.draw(values[row], kPanelX + kValueX, y, kValueChars);
  }
  std::string needs;
  for (ELevelNeed need : level.needs) needs += std::string(" ") + needName(need);
  // One pitch below the last row: 50 + 6 * 28 + 6 = 224 down the 250 of the panel. The line starts
  // at the labels' column, so it may run longer than a value.
  const int32_t y = kPanelY + kRowY + ROW_COUNT * kRowPitch + kTextDown;
  _text.draw("needs:" + (needs.empty() ? std::string(" nothing named") : needs), kPanelX + kLabelX,
             y, kValueChars + 10);
}
