// SPDX-FileCopyrightText: 2026 Scoop Studio
// SPDX-License-Identifier: MIT
// The words of the page itself (packaging/web/shell.html, each an element's aria-label), for
// ./run pot to gather into the catalogue. finish-page.js puts their translations from po/
// into the page, which shows them (and sets its lang) in the language the game speaks.
N_('Turn the phone');
N_('Play again');
