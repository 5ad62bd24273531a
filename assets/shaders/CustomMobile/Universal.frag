// queue 2000
uniform vec4 _Color;
uniform vec4 _MainColor;      // a second tint, for renderers that vary one shared material
uniform vec4 _AmbinetColor;   // tints the ambient light
uniform vec4 _EmissionColor;
uniform float _Cutoff;
uniform float _Glossiness;   // 0 to 1: how tight the highlight is
uniform vec4 _SpecColor;
uniform float _Reflection;   // how much of the sky a surface mirrors
uniform sampler2D _MainTex;

uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform highp sampler2DShadow u_shadowMap;
uniform vec2 u_shadowTexel;
uniform float u_shadowStrength;

in vec2 v_uv;
in vec4 v_color;
in vec3 v_ambient;
in vec3 v_sun;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_shadowPosition;

out vec4 fragColor;

float SunVisibility() {
    vec3 at = v_shadowPosition.xyz / v_shadowPosition.w;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0) return 1.0;
    at.z = min(at.z, 1.0);
    float lit = 0.25 * (texture(u_shadowMap, at + vec3(-u_shadowTexel.x, -u_shadowTexel.y, 0.0)) +
                        texture(u_shadowMap, at + vec3(u_shadowTexel.x, -u_shadowTexel.y, 0.0)) +
                        texture(u_shadowMap, at + vec3(-u_shadowTexel.x, u_shadowTexel.y, 0.0)) +
                        texture(u_shadowMap, at + vec3(u_shadowTexel.x, u_shadowTexel.y, 0.0)));
    return 1.0 - u_shadowStrength * (1.0 - lit);
}

#include "atmosphere.glsl"

void main() {
    vec4 albedo = _Color * _MainColor * v_color;
#if defined(USE_TEXTURE)
    albedo *= texture(_MainTex, v_uv);
#endif
#if defined(_ALPHATEST_ON)
    if (albedo.a < _Cutoff) discard;
#endif

    vec3 light = v_ambient * _AmbinetColor.rgb + v_sun * SunVisibility();
    vec3 color = albedo.rgb * light;

#if defined(LIGHTING_BLINNPHONG) || defined(USE_SKYBOX)
    vec3 normal = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
#endif
#if defined(LIGHTING_BLINNPHONG)
    vec3 halfway = normalize(u_sunDirection + toEye);
    float power = exp2(10.0 * _Glossiness + 1.0);
    color += _SpecColor.rgb * u_sunColor * pow(max(dot(normal, halfway), 0.0), power) * step(0.0, dot(normal, u_sunDirection));
#endif
#if defined(USE_SKYBOX)
    float fresnel = 0.25 + 0.75 * pow(1.0 - max(dot(normal, toEye), 0.0), 3.0);
    color = mix(color, SkyColor(reflect(-toEye, normal)), clamp(_Reflection * fresnel, 0.0, 1.0));
#endif
    color += _EmissionColor.rgb;

    color = mix(color, u_fogColor, FogAmount(v_worldPosition));

#if defined(_ALPHAPREMULTIPLY_ON)
    fragColor = vec4(color * albedo.a, albedo.a);
#else
    fragColor = vec4(color, albedo.a);
#endif
}
