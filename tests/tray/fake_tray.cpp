// A minimal notification area for an X server (the freedesktop system tray protocol): it
// takes the tray selection of the screen, announces itself to the clients as a new tray does
// (a panel starting or restarting) and prints "docked WINDOW" for every icon that asks to be
// docked. The icons are not drawn; the check only needs to know that they came.
//
//   DISPLAY=:N fake_tray      prints "ready" once it owns the tray, then one line per dock
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}
} // namespace

int main(void)
{
    int screen_number = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "fake_tray: no X server\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t tray = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, tray, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    char name[64];
    snprintf(name, sizeof name, "_NET_SYSTEM_TRAY_S%d", screen_number);
    const xcb_atom_t selection = atom(c, name);
    const xcb_atom_t opcode = atom(c, "_NET_SYSTEM_TRAY_OPCODE");
    const xcb_atom_t manager = atom(c, "MANAGER");
    xcb_set_selection_owner(c, tray, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!owner || owner->owner != tray) {
        fprintf(stderr, "fake_tray: the tray selection is taken\n");
        return 1;
    }
    free(owner);

    xcb_client_message_event_t announce;
    memset(&announce, 0, sizeof announce);
    announce.response_type = XCB_CLIENT_MESSAGE;
    announce.format = 32;
    announce.window = screen->root;
    announce.type = manager;
    announce.data.data32[0] = XCB_CURRENT_TIME;
    announce.data.data32[1] = selection;
    announce.data.data32[2] = tray;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&announce));
    xcb_flush(c);
    printf("ready\n");
    fflush(stdout);

    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(event);
            // SYSTEM_TRAY_REQUEST_DOCK is opcode 0; the icon's window is the third datum.
            if (m->type == opcode && m->data.data32[1] == 0) {
                printf("docked %u\n", static_cast<unsigned>(m->data.data32[2]));
                fflush(stdout);
            }
        }
        free(event);
    }
    return 0;
}
