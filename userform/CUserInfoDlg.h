// The user details form (dialog 102): asks once for name, e-mail, zip code,
// country, sex and age, sends them to the vendor's user details service and
// stores the user id of the reply. Every submission attempt first stores
// its request path, so a later start resends it instead of asking again.
// The exchange runs beside the form, which stays responsive meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Dialog.h"
#include "framework/Handles.h"
#include "shared/HttpGet.h"

class CUserInfoDlg : public fw::Dialog {
 public:
  CUserInfoDlg();

  // The "os" field: "NT4", "2000", "95", "98" or empty; nothing when the
  // system version cannot be read (then nothing is sent). Tests inject one.
  using SystemTextSource = std::function<std::optional<std::string>()>;
  void SetSystemTextSource(SystemTextSource source) { m_systemText = std::move(source); }

  // While the details are out: the buttons are off and nothing new starts.
  bool ExchangeRunning() const { return m_exchangeRunning; }

 protected:
  bool OnInitDialog() override;

 private:
  void OnSendInformation();
  void OnAskMeLater();
  void OnDoNotAskAgain();
  void OnViewPrivacy();
  LRESULT OnSysCommand(WPARAM command, LPARAM l);
  LRESULT OnPaint(WPARAM w, LPARAM l);
  LRESULT OnQueryDragIcon(WPARAM, LPARAM);

  void FillLists();
  void TakeFields();  // controls -> members
  void PushFields();  // members -> controls
  bool RequiredFieldsPresent() const;
  void Submit(const std::string& path);
  void SetExchangeRunning(bool running);
  void OnExchangeDone(const HttpGetResult& result);
  LRESULT OnSetCursor(WPARAM w, LPARAM l);
  void ShowFormMessage(const std::string& text);

  std::string m_firstName;
  std::string m_lastName;
  std::string m_email;
  std::string m_zip;
  std::string m_age;
  std::string m_country;
  std::string m_sex;
  bool m_newsletter = false;
  bool m_notifyUpdates = false;
  HWND m_countryCombo = nullptr;
  HWND m_sexCombo = nullptr;
  fw::Icon m_icon;
  fw::Icon m_smallIcon;
  SystemTextSource m_systemText;
  bool m_exchangeRunning = false;
};

// The "os" field of the running system.
std::optional<std::string> ReadSystemText();
