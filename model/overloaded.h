// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// A visitor made of lambdas, one per alternative: std::visit with it fails to compile when a
// variant gains an alternative that no lambda takes, so no new kind is ignored silently.
template <typename... Fs> struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <typename... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace velmora
