/*
 * A login of the tests' own, as terminal programs (login, su, sudo) hold it:
 * PAM with libpam_misc's conversation on standard input and output, which
 * prints information messages as lines and turns echo off for hidden prompts.
 * The service's configuration is read from a folder of the test's, so nothing
 * in the system's PAM configuration is used or touched.
 *
 *   pam_conversation CONFDIR SERVICE USER
 *
 * Exits 0 when PAM authenticates, 1 when it refuses, 2 when it cannot start.
 */

#include <security/pam_appl.h>
#include <security/pam_misc.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: pam_conversation CONFDIR SERVICE USER\n");
        return 2;
    }
    const struct pam_conv conversation = {misc_conv, NULL};
    pam_handle_t* pamh = NULL;
    int status = pam_start_confdir(argv[2], argv[3], &conversation, argv[1], &pamh);
    if (status != PAM_SUCCESS) {
        fprintf(stderr, "pam_conversation: cannot start PAM: %s\n", pam_strerror(pamh, status));
        return 2;
    }
    status = pam_authenticate(pamh, 0);
    if (status == PAM_SUCCESS) {
        printf("pam_conversation: authenticated\n");
    } else {
        printf("pam_conversation: refused: %s\n", pam_strerror(pamh, status));
    }
    pam_end(pamh, status);
    return status == PAM_SUCCESS ? 0 : 1;
}
