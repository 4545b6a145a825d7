/*
 * Reaches another local program in two ways: a wx IPC conversation with its running service, or a
 * fresh start of its executable. Neither way calls the other, so a false from the conversation
 * leaves it to the caller whether to start the program.
 */
#include "Messaging/OrderService.h"

#include "Messaging/InstanceIPC.h"

#include <wx/log.h>
#include <wx/utils.h>

bool ExecuteOnOrderService(const wxString& userDataFolder, const wxString& text)
{
    hvnPLWClient client;
    hvnPLWConnection* connection = nullptr;
    {
        const wxLogNull quiet;
        connection = static_cast<hvnPLWConnection*>(
            client.MakeConnection("localhost", GetIpcServicePath(userDataFolder, OrderServiceName), OrderServiceName));
    }
    if (connection == nullptr)
        return false;
    // Cleared when the service ends the conversation during the request.
    connection->SetHolder(&connection);
    const wxScopedCharBuffer bytes = text.utf8_str();
    connection->Execute(bytes.data(), bytes.length() + 1, wxIPC_UTF8TEXT);
    // Null here means the conversation already ended inside Execute, and the object must not be
    // touched again. Otherwise the holder is detached before the delete, as it points at this
    // function's local variable.
    if (hvnPLWConnection* open = connection) {
        open->SetHolder(nullptr);
        open->Disconnect();
        delete open;
    }
    return true;
}

wxString OrderProgramPath(const wxString& orderProgram)
{
    wxString path = orderProgram;
    // A lone quote both starts and ends with one; without the length check, 1 - 2 would wrap
    // around. A bare pair of quotes becomes empty, which StartOrderProgram takes as no program.
    if (path.length() >= 2 && path.StartsWith("\"") && path.EndsWith("\""))
        path = path.Mid(1, path.length() - 2);
    return path;
}

void StartOrderProgram(const wxString& orderProgram, const std::vector<wxString>& arguments)
{
    const wxString program = OrderProgramPath(orderProgram);
    if (program.empty())
        return;
    // Holds pointers only, so program and the arguments must stay unchanged until wxExecute has
    // returned.
    std::vector<const wchar_t*> argv{program.wc_str()};
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    const wxLogNull quiet;
    wxExecute(argv.data(), wxEXEC_ASYNC);
}
