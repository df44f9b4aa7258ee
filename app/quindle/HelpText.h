#pragma once
// What --help (and so the man page) says after the flags: the files, the
// controls and the exit codes.

inline constexpr const char* kGameHelpFooter =
    "Files:\n"
    "DATA is the --data-dir folder, by default $XDG_DATA_HOME/quindle (else ~/.local/share/quindle).\n"
    "  DATA/preferences.json   the saved game, written at each save; preferences.json.last-good\n"
    "                          is its last good copy\n"
    "  DATA/settings.json      optional, a flat JSON object: scoreServer, httpConnectTimeoutSeconds,\n"
    "                          httpTimeoutSeconds, httpMaxResponseBytes, avatarMaxBytes,\n"
    "                          avatarMaxPixels, fixedPosition, geocodeHost, geocodeKey\n"
    "                          (a flag wins over the file)\n"
    "  DATA/window.json        the window's size, place and fullscreen setting from the last time\n"
    "  DATA/quindle.log        the log of the last start\n"
    "  CONTENT                 the game's data files: --content-dir, else content beside the\n"
    "                          executable, else ../share/quindle/content from its folder\n"
    "\n"
    "*Controls*\n"
    "  The mouse is the touch pointer. Arrow keys or W A S D swipe (up jumps, down rolls), Space\n"
    "  jumps, H rides the hoverboard, Escape is the back key, P pauses, F11 toggles fullscreen.\n"
    "  A game controller: the d-pad or the left stick swipe, A jumps, B is the back key, X rides\n"
    "  the hoverboard, Start pauses (and starts a run from the menu).\n"
    "\n"
    "*Exit status*\n"
    "  0 the game or its script ended; 1 no window or OpenGL 3.3 context, or no content folder;\n"
    "  2 a script error; 3 a failed expectation of the script; 4 --max-time reached before the\n"
    "  script ended. A bad flag exits with the command-line parser's code (above 100) and its\n"
    "  message.\n";
