#pragma once
// The ads' script commands and dump section:
//   ads on|off                      allow the ads or not (scripted runs start with them off)
//   ad-network N fill RATE          the chance 0..1 that a load of network N fills
//   ad-network N delay SECONDS      how long its loads take
//   ad-network N failure none|load|show   make every load or every show of it fail
//   clock YYYY-MM-DD HH:MM:SS       the device's local clock from then on, running with game time
// and "ads": what is on the screen, each network's settings and record, the
// mediation layer's and the ad manager's state, the free-reward dialogs and
// the test store's confirmation.
namespace engine {
class Automation;
}

void AddAdsAutomation(engine::Automation& a);
