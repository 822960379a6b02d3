#pragma once
// The windows open besides the table (Info, FrmStatistic, frmDownload), by name.
#include "model/form.h"

#include <memory>
#include <string>
#include <vector>

namespace quintaro {

class OpenWindows {
  public:
    Form *Find(const std::string &name);
    // Opens form, closing a window of the same name first.
    Form &Open(std::unique_ptr<Form> form);
    void Close(const std::string &name);
    // The window that takes no input from the others while it is open, if any.
    const Form *Modal() const;

    auto begin() { return open_.begin(); }
    auto end() { return open_.end(); }
    auto begin() const { return open_.begin(); }
    auto end() const { return open_.end(); }

    // The name of the modal window, while it is open.
    std::string modal;
    // Closed windows are kept until the event that closed them has finished.
    std::vector<std::unique_ptr<Form>> closed;

  private:
    std::vector<std::unique_ptr<Form>> open_;
};

} // namespace quintaro
