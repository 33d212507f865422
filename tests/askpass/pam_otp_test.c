/*
 * A PAM module of the tests' own that challenges like a one-time-password
 * server, so that a real sshd can ask quillet-askpass through
 * keyboard-interactive. It knows nothing of the calculation: the answer it
 * takes is a row of RFC 2289's table of examples.
 *
 *   auth required /path/pam_otp_test.so vectors=FILE method=otp-md5 count=99 seed=TeSt mode=prompt
 *
 * mode=prompt   one prompt: "otp-md5 99 TeSt ext, Response: "
 * mode=info     the challenge as an information message, then "Response: "
 * mode=bare     only "Response: "; the user reads the challenge elsewhere
 *
 * prompt=WORD   in mode=info, the prompt is "WORD: " in place of "Response: ",
 *               as a login that names no one-time password asks ("Password: ")
 */

#define PAM_SM_AUTH
#define PAM_SM_ACCOUNT
#define PAM_SM_SESSION

#include <security/pam_appl.h>
#include <security/pam_modules.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kField = 256 };

struct Options {
    const char* vectors;
    const char* method;
    const char* count;
    const char* seed;
    const char* mode;
    const char* prompt;
};

static void ReadOptions(int argc, const char** argv, struct Options* options)
{
    memset(options, 0, sizeof *options);
    options->mode = "prompt";
    options->prompt = "Response";
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (strncmp(arg, "vectors=", 8) == 0) {
            options->vectors = arg + 8;
        } else if (strncmp(arg, "method=", 7) == 0) {
            options->method = arg + 7;
        } else if (strncmp(arg, "count=", 6) == 0) {
            options->count = arg + 6;
        } else if (strncmp(arg, "seed=", 5) == 0) {
            options->seed = arg + 5;
        } else if (strncmp(arg, "mode=", 5) == 0) {
            options->mode = arg + 5;
        } else if (strncmp(arg, "prompt=", 7) == 0) {
            options->prompt = arg + 7;
        }
    }
}

/* The six words of the table's row for method, seed and count; 0 when there is none. */
static int ExpectedWords(const struct Options* options, char* words, size_t size)
{
    FILE* table = fopen(options->vectors, "r");
    if (table == NULL) {
        return 0;
    }
    char line[1024];
    int found = 0;
    while (!found && fgets(line, sizeof line, table) != NULL) {
        line[strcspn(line, "\r\n")] = '\0';
        /* method, pass phrase, seed, count, hex, words */
        char* fields[6] = {0};
        char* rest = line;
        int n = 0;
        for (; n < 6 && rest != NULL; ++n) {
            fields[n] = rest;
            rest = strchr(rest, '\t');
            if (rest != NULL) {
                *rest++ = '\0';
            }
        }
        if (n == 6 && strcmp(fields[0], options->method) == 0 && strcmp(fields[2], options->seed) == 0
            && strcmp(fields[3], options->count) == 0 && strlen(fields[5]) < size) {
            strcpy(words, fields[5]);
            found = 1;
        }
    }
    fclose(table);
    return found;
}

/* Words compared as a server compares them: case and runs of white space aside. */
static int SameWords(const char* a, const char* b)
{
    for (;;) {
        while (isspace((unsigned char)*a)) {
            ++a;
        }
        while (isspace((unsigned char)*b)) {
            ++b;
        }
        if (*a == '\0' || *b == '\0') {
            return *a == *b;
        }
        while (*a != '\0' && !isspace((unsigned char)*a) && *b != '\0' && !isspace((unsigned char)*b)) {
            if (toupper((unsigned char)*a) != toupper((unsigned char)*b)) {
                return 0;
            }
            ++a;
            ++b;
        }
        if ((*a != '\0' && !isspace((unsigned char)*a)) || (*b != '\0' && !isspace((unsigned char)*b))) {
            return 0;
        }
    }
}

static int Converse(pam_handle_t* pamh, int count, const struct pam_message** messages, struct pam_response** replies)
{
    const struct pam_conv* conv = NULL;
    if (pam_get_item(pamh, PAM_CONV, (const void**)&conv) != PAM_SUCCESS || conv == NULL || conv->conv == NULL) {
        return PAM_CONV_ERR;
    }
    return conv->conv(count, messages, replies, conv->appdata_ptr);
}

static void FreeReplies(struct pam_response* replies, int count)
{
    if (replies == NULL) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        free(replies[i].resp);
    }
    free(replies);
}

PAM_EXTERN int pam_sm_authenticate(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)flags;
    struct Options options;
    ReadOptions(argc, argv, &options);
    char expected[kField];
    if (options.vectors == NULL || options.method == NULL || options.count == NULL || options.seed == NULL
        || !ExpectedWords(&options, expected, sizeof expected)) {
        return PAM_AUTHINFO_UNAVAIL;
    }

    char challenge[kField];
    snprintf(challenge, sizeof challenge, "%s %s %s ext", options.method, options.count, options.seed);
    char prompt[2 * kField];
    if (strcmp(options.mode, "prompt") == 0) {
        snprintf(prompt, sizeof prompt, "%s, Response: ", challenge);
    } else if (strcmp(options.mode, "info") == 0) {
        snprintf(prompt, sizeof prompt, "%s: ", options.prompt);
    } else {
        snprintf(prompt, sizeof prompt, "Response: ");
    }

    if (strcmp(options.mode, "info") == 0) {
        const struct pam_message info = {PAM_TEXT_INFO, challenge};
        const struct pam_message* infos[] = {&info};
        struct pam_response* ignored = NULL;
        const int status = Converse(pamh, 1, infos, &ignored);
        FreeReplies(ignored, 1);
        if (status != PAM_SUCCESS) {
            return PAM_AUTH_ERR;
        }
    }

    const struct pam_message ask = {PAM_PROMPT_ECHO_OFF, prompt};
    const struct pam_message* asks[] = {&ask};
    struct pam_response* replies = NULL;
    if (Converse(pamh, 1, asks, &replies) != PAM_SUCCESS || replies == NULL || replies[0].resp == NULL) {
        FreeReplies(replies, 1);
        return PAM_AUTH_ERR;
    }
    const int right = SameWords(replies[0].resp, expected);
    FreeReplies(replies, 1);
    return right ? PAM_SUCCESS : PAM_AUTH_ERR;
}

PAM_EXTERN int pam_sm_setcred(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)pamh, (void)flags, (void)argc, (void)argv;
    return PAM_SUCCESS;
}

PAM_EXTERN int pam_sm_acct_mgmt(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)pamh, (void)flags, (void)argc, (void)argv;
    return PAM_SUCCESS;
}

PAM_EXTERN int pam_sm_open_session(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)pamh, (void)flags, (void)argc, (void)argv;
    return PAM_SUCCESS;
}

PAM_EXTERN int pam_sm_close_session(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)pamh, (void)flags, (void)argc, (void)argv;
    return PAM_SUCCESS;
}
