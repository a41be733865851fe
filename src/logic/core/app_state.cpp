/*
 * Hands out the one AppState, built on first use.
 */
#include "logic/core/app_state.h"

AppState& appState() {
    static AppState state;
    return state;
}
