// A new project as its pages show it: the reset (model/reset.h) chooses the new project's options
// and ticks, and their handlers keep the controls, captions and switches that follow from them in
// step, as a user's click on each would. A read starts from this project and runs the handler of
// every option the file chooses otherwise, so that a project saved and read again is the project
// its user had.
#pragma once

namespace kenmora {

struct Project;
struct SetteiData;
struct SurveyEnv;
class SettingsStore;
class Messages;

// The handlers of the options a new project has chosen, in the order the reset chooses them, with
// the controls not live (nothing is asked, applied or recalculated). Leaves the project unchanged
// (HenkoAri clear) with the controls live.
void SinkiSentaku(SurveyEnv& env);

// The reset (SinkiSyokika) and then SinkiSentaku: what every caller that makes a new project or
// prepares one for a read runs. False when the user kept the unsaved project.
bool SinkiSyokikaSentaku(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg,
                         bool fileSosaChu = false);

}  // namespace kenmora
