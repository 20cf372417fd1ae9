#pragma once
// A view that records what the commands ask of it and answers as a test tells it to.

#include "program/commands.h"
#include "program/view.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class RecordingView final : public program::View {
public:
    // Set by the test; the commands read them.
    std::string edit1;
    std::string edit2;
    bool edit2Focus = false;
    bool windowActive = true;
    std::uint32_t tick = 1000;
    // When set, each report is answered so before ShowReport returns, as a blocking box is;
    // otherwise it stays open until the test answers it.
    std::optional<program::ReportAnswer> answerAtOnce;
    // When not empty, offered as the picture's memory.
    std::span<picture::Pixel> memory;
    program::Commands* commands = nullptr;

    // What the commands did.
    int edit1Reads = 0;
    int edit2Reads = 0;
    int tickReads = 0;
    int pictureShows = 0;
    int ends = 0;
    int copies = 0;
    std::vector<bool> timerSwitches;
    std::vector<program::Report> reports;
    // The history's steps as each report showed.
    std::vector<std::size_t> stepsWhenReported;
    std::vector<program::Message> messages;
    std::vector<std::string> descriptions;
    std::vector<program::PictureMenu> menus;
    std::vector<program::SaveQuestion> saveQuestions;
    std::vector<std::string> writes;
    std::vector<program::PrintJob> prints;
    // Every request that opens something or ends the program, by its View name, in order.
    std::vector<std::string> asked;

    std::string Edit1Text() override {
        ++edit1Reads;
        return edit1;
    }
    std::string Edit2Text() override {
        ++edit2Reads;
        return edit2;
    }
    bool Edit2HasFocus() override { return edit2Focus; }
    bool WindowActive() override { return windowActive; }
    void SetTimerEnabled(bool enabled) override { timerSwitches.push_back(enabled); }
    void ShowPicture() override { ++pictureShows; }
    void DescribePicture(const std::string& text) override { descriptions.push_back(text); }
    void ShowReport(const program::Report& report) override {
        asked.push_back("ShowReport");
        reports.push_back(report);
        if (commands) stepsWhenReported.push_back(commands->History().Steps());
        if (answerAtOnce && commands) commands->ReportAnswered(*answerAtOnce);
    }
    void ShowMessage(const program::Message& message) override {
        asked.push_back("ShowMessage");
        messages.push_back(message);
    }
    void ShowPictureMenu(const program::PictureMenu& menu) override {
        asked.push_back("ShowPictureMenu");
        menus.push_back(menu);
    }
    void AskSavePath(const program::SaveQuestion& question) override {
        asked.push_back("AskSavePath");
        saveQuestions.push_back(question);
    }
    void WritePicturePng(const std::string& path) override {
        asked.push_back("WritePicturePng");
        writes.push_back(path);
    }
    void CopyPicture() override {
        asked.push_back("CopyPicture");
        ++copies;
    }
    void PrintPicture(const program::PrintJob& job) override {
        asked.push_back("PrintPicture");
        prints.push_back(job);
    }
    void EndProgram() override {
        asked.push_back("EndProgram");
        ++ends;
    }
    std::uint32_t GetTickCount() override {
        ++tickReads;
        return tick;
    }
    std::span<picture::Pixel> PictureMemory(std::int32_t, std::int32_t) override { return memory; }
};
