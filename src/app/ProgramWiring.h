#pragma once

class AutoFillService;
class DialogHost;
class HttpClient;
class TfrmMain;
struct ProgramObjects;

// Every feature's pages registered with the dialog host and its commands tied to the window.
void wireProgram(TfrmMain& window, DialogHost& dialogs, ProgramObjects& objects, HttpClient& http,
                 AutoFillService& autoFill);
