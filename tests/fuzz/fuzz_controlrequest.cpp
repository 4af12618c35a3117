// The control channel's request line and the answer a client reads: any bytes are refused
// or parsed, never a crash; what parses is within the limits and written out again parses
// to the same request.
#include "fuzzsupport.h"
#include "messenger/app/controlrequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const ControlRequest::Parsed parsed = ControlRequest::parse(bytes);
    FUZZ_CHECK(parsed.request.has_value() != !parsed.error.isEmpty());
    if (parsed.request) {
        const ControlRequest &request = *parsed.request;
        const ScriptedMessage &message = request.message;
        FUZZ_CHECK(message.text.size() <= ControlRequest::MaxTextChars);
        FUZZ_CHECK(message.to.size() <= ControlRequest::MaxRecipients);
        if (request.command == ControlRequest::Command::Send)
            FUZZ_CHECK(!message.text.isEmpty());
        const QByteArray line = request.toLine();
        FUZZ_CHECK(line.endsWith('\n') && line.count('\n') == 1);
        const ControlRequest::Parsed again = ControlRequest::parse(line.chopped(1));
        FUZZ_CHECK(again.request.has_value());
        FUZZ_CHECK(again.request->command == request.command);
        FUZZ_CHECK(again.request->message.to == message.to);
        FUZZ_CHECK(again.request->message.group == message.group);
        FUZZ_CHECK(again.request->message.all == message.all);
        FUZZ_CHECK(again.request->message.text == message.text);
    }
    const ControlReply::Parsed reply = ControlReply::parse(bytes);
    FUZZ_CHECK(!reply.complete || reply.status >= 0);
    return 0;
}
