#pragma once

class TApplication;

// Creates the program's windows in their order, hidden; the first is the main window.
void CreateForms(TApplication &application);
